// A stroke given on the command line ("x,y x,y ...") and the scripted input that draws it:
// a press at the first point, one move a frame, and the release.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/input_event.h"

namespace inkwall {

// Throws OptionError (for --stroke) naming the point that is not "x,y" with finite numbers.
std::vector<engine::Vec2> ParseStroke(std::string_view text);

// Starts at `start` seconds; each later point a frame (1/60 s) after the one before.
std::vector<engine::InputEvent> StrokeEvents(const std::vector<engine::Vec2>& points, double start);

}  // namespace inkwall
