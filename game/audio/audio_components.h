// The sound subsystem's components as content names them: the sound controller with its
// named slots, each written {"clip": "draw", "volume": 0.8}.
#pragma once

#include "engine/content/component_registry.h"
#include "engine/content/field_adapter.h"
#include "game/audio/sound_infor.h"

namespace engine {

template <>
struct FieldAdapter<inkwall::SoundInfor> : PlainFieldAdapter<inkwall::SoundInfor> {
  static inkwall::SoundInfor Load(const ContentValue& value);
};

}  // namespace engine

namespace inkwall {

void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
