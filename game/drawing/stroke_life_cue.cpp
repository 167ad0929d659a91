/*
 * Copies the line's two colours at the start, then rewrites both from that copy in every late
 * update, dimmed or not according to the time left.
 */
#include "game/drawing/stroke_life_cue.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/destroy_path.h"

namespace inkwall {

void StrokeLifeCue::Start() {
  if (const auto* line = GetComponent<engine::LineRenderer>()) {
    startColor_ = line->startColor;
    endColor_ = line->endColor;
  }
}

void StrokeLifeCue::LateUpdate() {
  const auto* path = GetComponent<DestroyPath>();
  auto* line = GetComponent<engine::LineRenderer>();
  if (!path || !line) return;
  const float left = path->destroyCounter;
  const bool ending = !path->isPermanent && path->canDestroy && left > 0 && left < kWarningSeconds;
  // Counted from the end, so that the last blink before it goes is a bright one.
  const bool off = ending && std::fmod(left, 2 * kBlinkSeconds) >= kBlinkSeconds;
  const float keep = off ? kDimmed : 1;
  // Scaling the current alpha instead would compound the dimming every frame.
  line->startColor = {startColor_.r, startColor_.g, startColor_.b, startColor_.a * keep};
  line->endColor = {endColor_.r, endColor_.g, endColor_.b, endColor_.a * keep};
}

}  // namespace inkwall
