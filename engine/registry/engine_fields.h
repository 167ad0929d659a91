// How content writes the engine's own value kinds: a set of layers by name, a physics
// material, and an audio clip by name.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/field_adapter.h"
#include "engine/core/layers.h"
#include "engine/physics/physics_material2d.h"

namespace engine {

// ["Default", "Ground"]: the named layers (a new name declares its layer).
template <>
struct FieldAdapter<LayerMask> : PlainFieldAdapter<LayerMask> {
  static LayerMask Load(const ContentValue& value);
};

// {"friction": 0.4, "bounciness": 0}; either may be left out.
template <>
struct FieldAdapter<PhysicsMaterial2D> : PlainFieldAdapter<PhysicsMaterial2D> {
  static PhysicsMaterial2D Load(const ContentValue& value);
};

// "buzz": a clip of the clip library, which must exist; null or "" for none.
template <>
struct FieldAdapter<std::shared_ptr<const AudioClip>> : PlainFieldAdapter<std::shared_ptr<const AudioClip>> {
  static std::shared_ptr<const AudioClip> Load(const ContentValue& value);
};

}  // namespace engine
