/*
 * Reads JSON content into the engine's field values. Optional keys are looked up only when
 * present, so one left out keeps the default of the struct being filled. The list loader runs the
 * single-state loader on each item, and that one leans on the small wave, ramp and positive-number
 * helpers. Complaints are raised on the value at fault, such as one frame or one name, rather than
 * on the whole object.
 */
#include "engine/registry/engine_fields.h"

#include "engine/audio/audio_clips.h"
#include "engine/content/content_value.h"

namespace engine {
namespace {

// Zero is refused along with the negatives: 0 fails, 0.01 passes.
float Positive(const ContentValue& value) {
  const float number = value.Float();
  if (number <= 0) value.FailExpected("a number above 0");
  return number;
}

// Both members are read without asking Has first, so Wave's own defaults never come into play.
// Only the period has to be above 0; a zero or negative amplitude is accepted.
AnimationState::Wave LoadWave(const ContentValue& value) {
  value.CheckKeys({"amplitude", "period"});
  return {value.Member("amplitude").Float(), Positive(value.Member("period"))};
}

AnimationState::Ramp LoadRamp(const ContentValue& value) {
  value.CheckKeys({"from", "to"});
  return {value.Member("from").Float(), value.Member("to").Float()};
}

}  // namespace

PhysicsMaterial2D FieldAdapter<PhysicsMaterial2D>::Load(const ContentValue& value) {
  value.CheckKeys({"friction", "bounciness"});
  PhysicsMaterial2D material;
  if (value.Has("friction")) material.friction = value.Member("friction").Float();
  if (value.Has("bounciness")) material.bounciness = value.Member("bounciness").Float();
  return material;
}

std::shared_ptr<const AudioClip> FieldAdapter<std::shared_ptr<const AudioClip>>::Load(
    const ContentValue& value) {
  // Null is tested before String() because it is not a string; it and "" both mean silence and
  // skip the library lookup.
  if (value.json().is_null()) return nullptr;
  const std::string& name = value.String();
  if (name.empty()) return nullptr;
  auto clip = AudioClips::Find(name);
  if (!clip) value.Fail("no sound named '" + name + "'");
  return clip;
}

AnimationState FieldAdapter<AnimationState>::Load(const ContentValue& value) {
  value.CheckKeys(
      {"name", "frames", "fps", "loop", "duration", "scalePulse", "wobble", "shake", "grow", "fade"});
  AnimationState state;
  state.name = value.Member("name").String();
  if (state.name.empty()) value.Member("name").Fail("a state needs a name");
  // A missing list and an empty one give the same result: no frames.
  if (value.Has("frames")) {
    const ContentValue frames = value.Member("frames");
    for (size_t i = 0; i < frames.ItemCount(); ++i) {
      const ContentValue frame = frames.Item(i);
      if (frame.String().empty()) frame.FailExpected("a sprite name");
      state.frames.push_back(frame.String());
    }
  }
  if (value.Has("fps")) state.fps = Positive(value.Member("fps"));
  if (value.Has("loop")) state.loop = value.Member("loop").Bool();
  if (value.Has("duration")) state.duration = Positive(value.Member("duration"));
  // A motion left out stays an empty optional, which differs from one present with amplitude 0.
  if (value.Has("scalePulse")) state.scalePulse = LoadWave(value.Member("scalePulse"));
  if (value.Has("wobble")) state.wobble = LoadWave(value.Member("wobble"));
  if (value.Has("shake")) state.shake = LoadWave(value.Member("shake"));
  if (value.Has("grow")) state.grow = LoadRamp(value.Member("grow"));
  if (value.Has("fade")) state.fade = LoadRamp(value.Member("fade"));
  return state;
}

std::vector<AnimationState> FieldAdapter<std::vector<AnimationState>>::Load(const ContentValue& value) {
  std::vector<AnimationState> states;
  for (size_t i = 0; i < value.ItemCount(); ++i) {
    const ContentValue item = value.Item(i);
    AnimationState state = FieldAdapter<AnimationState>::Load(item);
    // Compared before the state is added, so it never meets itself. With idle, blink, idle, the
    // third item fails on its own name.
    for (const AnimationState& earlier : states)
      if (earlier.name == state.name) item.Member("name").Fail("a second state named '" + state.name + "'");
    states.push_back(std::move(state));
  }
  return states;
}

}  // namespace engine
