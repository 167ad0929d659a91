// A named sound slot of the game: the clip to play and its volume, filled in with the
// scene. A slot without a clip is silent.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace inkwall {

struct SoundInfor {
  std::shared_ptr<const engine::AudioClip> Clip;
  float Volume = 1.0f;  // 0..1
};

}  // namespace inkwall
