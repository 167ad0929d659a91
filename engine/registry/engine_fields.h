// How content writes the engine's own value kinds: a physics material, an audio clip by
// name, and an animator's state definitions.
// Layer masks are read by content itself (field_adapter.h).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/field_adapter.h"
#include "engine/physics/physics_material2d.h"
#include "engine/render/animation_state.h"

namespace engine {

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

// {"name": "blink", "frames": ["eyes_shut"], "fps": 12, "loop": true, "duration": 0.5,
//  "scalePulse" / "wobble" / "shake": {"amplitude": a, "period": seconds},
//  "grow" / "fade": {"from": a, "to": b}}: only "name" is required. Wobble amplitudes are
// degrees, shake amplitudes world units.
template <>
struct FieldAdapter<AnimationState> : PlainFieldAdapter<AnimationState> {
  static AnimationState Load(const ContentValue& value);
};

// A list of state definitions, whose names must differ.
template <>
struct FieldAdapter<std::vector<AnimationState>> : PlainFieldAdapter<std::vector<AnimationState>> {
  static std::vector<AnimationState> Load(const ContentValue& value);
};

}  // namespace engine
