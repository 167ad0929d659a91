// A sprite drawn over its RectTransform's rectangle, tinted, and possibly only partly
// filled (bars and round countdowns). By default it takes the pointer, so what lies
// under it on the screen cannot be clicked through it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

// How a part fill cuts the image: from the left edge, from the bottom edge, or as a
// sweep clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  std::string sprite;  // the file stem of an SVG under content/sprites; empty draws a plain rectangle
  Color color;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0 (nothing shown) and 1 (all of it); NaN shows nothing.
  void SetFillAmount(float amount);

  // Gives the RectTransform the sprite's natural size in pixels (see SpriteSizes);
  // does nothing without a sprite, and logs when there is no RectTransform to size.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
