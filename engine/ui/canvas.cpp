/*
 * Keeps a showing canvas on its scene's roster and derives the single scale that converts between
 * canvas units and screen pixels.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace engine {

void Canvas::OnEnable() { scene().Roster(typeid(Canvas)).push_back(handle()); }

void Canvas::OnDisable() {
  std::erase_if(scene().Roster(typeid(Canvas)),
                [this](const Handle<Component>& c) { return c.get() == this; });
}

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
  // Blending logarithms multiplies ratios: a 1440 by 1280 screen against 720 by 1280 gives logs 1
  // and 0, so a match of 0.5 yields 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Vec2 Canvas::size() const { return Screen::Size() / scaleFactor(); }

}  // namespace engine
