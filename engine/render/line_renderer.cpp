/*
 * Keeps the line's points in one vector that both accessors reach through the same range check, so
 * a bad index is logged and leaves the points untouched.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/printable.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // Going from 5 to 3 drops the last two points. A negative count is caught before the cast, which
  // would turn it into a huge size.
  positions_.resize(count > 0 ? static_cast<size_t>(count) : 0, Vec2{0, 0});
}

bool LineRenderer::IndexInRange(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Error(fmt::format("LineRenderer.{} on '{}': index {} outside 0..{}", operation,
                         Printable(object().name), index, positionCount() - 1));
  return false;
}

void LineRenderer::SetPosition(int index, Vec2 position) {
  if (IndexInRange(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vec2 LineRenderer::GetPosition(int index) const {
  return IndexInRange(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vec2{0, 0};
}

Affine2 LineRenderer::pointsToWorld() const { return useWorldSpace ? Affine2{} : transform().localToWorld(); }

}  // namespace engine
