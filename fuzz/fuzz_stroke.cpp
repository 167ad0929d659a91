// The --stroke parser and the path a stroke's corners are drawn along: whatever the bytes,
// a stroke is read or refused with an OptionError; a stroke that is read lies in the world
// box, and its path never has more points than the budget (or its corners) allow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/app/option_error.h"
#include "engine/core/world_box.h"
#include "game/boot/finger_path.h"
#include "game/boot/stroke_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto points = inkwall::ParseStroke(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const engine::Vec2& point : points)
      if (!engine::WorldBox::Contains(point)) __builtin_trap();
    if (inkwall::StrokeEvents(points, 0).size() != points.size() + 1) __builtin_trap();
    if (inkwall::FingerPath(points).size() > std::max(points.size(), inkwall::kMostFingerPoints))
      __builtin_trap();
  } catch (const engine::OptionError&) {
  }
  return 0;
}
