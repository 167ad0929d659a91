#include "game/boot/stroke_script.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/app/option_error.h"

namespace inkwall {
namespace {

bool ParseNumber(std::string_view text, float& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

std::vector<engine::Vec2> ParseStroke(std::string_view text) {
  std::vector<engine::Vec2> points;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view token = text.substr(at, end - at);
    const size_t comma = token.find(',');
    engine::Vec2 p;
    if (comma == std::string_view::npos || !ParseNumber(token.substr(0, comma), p.x) ||
        !ParseNumber(token.substr(comma + 1), p.y))
      throw engine::OptionError("--stroke", "point " + std::to_string(points.size() + 1) + " '" +
                                                std::string(token) + "' is not x,y");
    points.push_back(p);
    at = end;
  }
  if (points.empty()) throw engine::OptionError("--stroke", "the stroke has no points");
  return points;
}

std::vector<engine::InputEvent> StrokeEvents(const std::vector<engine::Vec2>& points, double start) {
  constexpr double kFrame = 1.0 / 60.0;
  std::vector<engine::InputEvent> events;
  double t = start;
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
