/*
 * Turns the text of a stroke into checked points, and points into timed input events. ParseStroke
 * works token by token and throws at the first bad point, so a caller gets the whole stroke or
 * none of it. StrokeEvents checks nothing itself and turns the points into one press, moves and a
 * release.
 */
#include "game/boot/stroke_script.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/app/option_error.h"
#include "engine/core/parse_decimal.h"
#include "engine/core/printable.h"
#include "engine/core/split_text.h"
#include "engine/core/world_box.h"

namespace inkwall {

std::vector<engine::Vec2> ParseStroke(std::string_view text) {
  std::vector<engine::Vec2> points;
  for (const std::string_view token : engine::SplitText(text, " ", engine::EmptyPieces::Skip)) {
    const auto xy = engine::SplitText(token, ",");
    // A token without exactly two pieces, such as "1,2,3", leaves both values empty and so fails
    // the same check as a bad number.
    const auto x = xy.size() == 2 ? engine::ParseDecimal<float>(xy[0]) : std::nullopt;
    const auto y = xy.size() == 2 ? engine::ParseDecimal<float>(xy[1]) : std::nullopt;
    const std::string point = fmt::format("point {} '{}'", points.size() + 1, engine::Printable(token));
    if (!x || !y) throw engine::OptionError("--stroke", point + " is not x,y");
    if (!engine::WorldBox::Contains(engine::Vec2{*x, *y}))
      throw engine::OptionError("--stroke",
                                fmt::format("{} is outside the world box: each coordinate lies {}", point,
                                            engine::WorldBox::Range()));
    points.push_back({*x, *y});
  }
  if (points.empty()) throw engine::OptionError("--stroke", "the stroke has no points");
  return points;
}

std::vector<engine::InputEvent> StrokeEvents(const std::vector<engine::Vec2>& points, double start) {
  constexpr double kFrame = 1.0 / 60.0;
  std::vector<engine::InputEvent> events;
  double t = start;
  // t also steps after the last point, so the release gets a frame of its own: three points from 1
  // s give a press at 1.000, moves at 1.017 and 1.033, and the release at 1.050.
  for (size_t i = 0; i < points.size(); ++i, t += kFrame) {
    engine::InputEvent e{};
    e.time = t;
    e.kind = i == 0 ? engine::InputEventKind::Down : engine::InputEventKind::Move;
    e.position = points[i];
    events.push_back(e);
  }
  engine::InputEvent up{};
  up.time = t;
  up.kind = engine::InputEventKind::Up;
  events.push_back(up);
  return events;
}

}  // namespace inkwall
