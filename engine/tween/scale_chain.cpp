/*
 * Plays scale steps in turn: each tween's completion callback starts the next step, and the call
 * past the last one runs done. The callbacks share ownership of the steps, which so outlive
 * ScaleChain.
 */
#include "engine/tween/scale_chain.h"

#include <memory>

namespace engine {
namespace {

void RunStep(TweenSystem& tweens, Handle<Object> object, std::shared_ptr<const std::vector<ScaleStep>> steps,
             size_t index, std::function<void()> done, Tween* first) {
  // If the object is gone when a step completes, the chain ends without calling done.
  if (!object) return;
  if (index == steps->size()) {
    if (done) done();
    return;
  }
  const ScaleStep& step = (*steps)[index];
  Tween tween = tweens.Scale(object->transform(), step.scale, step.duration);
  tween.OnComplete(
      [&tweens, object, steps, index, done] { RunStep(tweens, object, steps, index + 1, done, nullptr); });
  // Later steps pass nullptr, since ScaleChain's local has gone by then.
  if (first) *first = tween;
}

}  // namespace

Tween ScaleChain(TweenSystem& tweens, Transform& transform, std::vector<ScaleStep> steps,
                 std::function<void()> done) {
  Tween first;
  RunStep(tweens, transform.object().handle(),
          std::make_shared<const std::vector<ScaleStep>>(std::move(steps)), 0, std::move(done), &first);
  return first;
}

}  // namespace engine
