/*
 * Computes where an element lands on the screen. Chain collects the elements from this one up to
 * its canvas, and screenRect walks that list backwards, placing each rectangle in its parent's
 * unscaled units while a separate offset and scale gather the mapping to pixels. Only the last
 * rectangle is converted.
 */
#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Maps a point of one element's layout space to screen pixels: p ↦ offset + scale · p.
struct ToScreen {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};

  Vec2 Apply(Vec2 p) const { return offset + scale * p; }
};

// With anchors at x 0 and 1, a sizeDelta.x of -40 and a centred pivot, a parent 720 wide gives a
// width of 680 starting at x 20.
Rect PlaceInParent(const RectTransform& element, const Rect& parent) {
  const Vec2 anchorLow = parent.min + element.anchorMin * parent.size;
  const Vec2 anchorHigh = parent.min + element.anchorMax * parent.size;
  const Vec2 size = anchorHigh - anchorLow + element.sizeDelta;
  const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * element.pivot + element.anchoredPosition;
  return {pivotAt - size * element.pivot, size};
}

}  // namespace

Canvas* RectTransform::canvas() const { return object().GetComponentInParent<Canvas>(); }

std::vector<const RectTransform*> RectTransform::Chain(const Canvas*& root) const {
  std::vector<const RectTransform*> chain;
  root = nullptr;
  for (const Transform* t = &transform(); t && !root; t = t->parent()) {
    root = t->object().GetComponent<Canvas>();
    if (!root)
      if (const auto* element = t->object().GetComponent<RectTransform>()) chain.push_back(element);
  }
  return chain;
}

Vec2 RectTransform::scaleInCanvas() const {
  const Canvas* root = nullptr;
  Vec2 scale{1, 1};
  for (const RectTransform* element : Chain(root)) scale *= element->transform().localScale();
  return scale;
}

Rect RectTransform::screenRect() const {
  const Canvas* root = nullptr;
  const std::vector<const RectTransform*> chain = Chain(root);

  Rect rect{{0, 0}, root ? root->size() : Screen::Size()};
  ToScreen toScreen;
  if (root) toScreen.scale = Vec2(root->scaleFactor());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const RectTransform& element = **it;
    rect = PlaceInParent(element, rect);
    // Scaling about the pivot keeps the pivot where it is and takes the children along.
    const Vec2 pivotAt = rect.min + rect.size * element.pivot;
    const Vec2 scale = element.transform().localScale();
    // The offset must be updated before the scale, since Apply has to use the parent's mapping.
    // From an identity mapping, a pivot at 100 scaled by 2 gives an offset of -100, and 100 still
    // maps to 100.
    toScreen.offset = toScreen.Apply(pivotAt * (Vec2(1) - scale));
    toScreen.scale *= scale;
  }
  const Vec2 a = toScreen.Apply(rect.min), b = toScreen.Apply(rect.max());
  // A negative scale swaps the corners; this restores a lower-left corner and a size that Contains
  // can test.
  return {glm::min(a, b), glm::abs(b - a)};
}

}  // namespace engine
