// Where a UI element sits inside its parent's rectangle: anchors pick a point (or, apart,
// a stretch) of the parent, the pivot is the element's own reference point, and
// anchoredPosition moves the pivot from the anchors. Sizes and positions are canvas units.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchoredPosition{0, 0};
  // The size beyond the anchors' span: the whole size while both anchors are at one point.
  Vec2 sizeDelta{100, 100};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  // The nearest canvas on this object or above it, or nullptr.
  Canvas* canvas() const;

  // The element's rectangle on the screen in pixels (y upward), laid out down the chain of
  // RectTransforms from its canvas, which fills the screen. Each element's Transform scale
  // shrinks or grows it about its pivot, with its children; positions and rotations of the
  // Transforms play no part. Objects between without a RectTransform are passed through;
  // with no canvas above, the screen is the root at a scale of 1.
  Rect screenRect() const;
  // How much the Transform scales of this element and of the elements above it, down to
  // its canvas, grow or shrink what it shows (its text, as they do its rectangle).
  Vec2 scaleInCanvas() const;

 private:
  // The elements whose scales apply, from this one up to below the canvas, and the canvas
  // (nullptr when there is none above).
  std::vector<const RectTransform*> Chain(const Canvas*& root) const;
};

}  // namespace engine
