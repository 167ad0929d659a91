// A line or block of text drawn in its RectTransform's rectangle with the system font.
// Unlike an image it lets the pointer through by default: labels sit on buttons.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

// Where text sits in its rectangle, vertically then horizontally.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Component {
 public:
  std::string text;
  Color color;
  int fontSize = 36;  // canvas units
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool raycastTarget = false;
};

}  // namespace engine
