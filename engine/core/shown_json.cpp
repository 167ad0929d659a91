/*
 * Writes a JSON value depth first into one shared string, measuring that string as it goes, so the
 * walk stops soon after the limit is passed; ShownJson then makes the exact cut.
 */
#include "engine/core/shown_json.h"

#include <algorithm>

#include "engine/core/printable.h"

namespace engine {
namespace {

// Appends `json` until `text` is longer than `budget`. A string cut inside a character shows
// a replacement mark there.
void AppendShown(const nlohmann::json& json, std::string& text, size_t budget) {
  const auto dump = [](const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (json.is_string()) {
    const std::string& whole = json.get_ref<const std::string&>();
    // Takes one byte more than the room left, so a cut string still ends over the budget: with 40
    // and 10 already written, 31 bytes.
    text += dump(whole.substr(0, budget + 1 - std::min(budget, text.size())));
  } else if (json.is_array() || json.is_object()) {
    text += json.is_array() ? '[' : '{';
    bool first = true;
    for (auto it = json.begin(); it != json.end() && text.size() <= budget; ++it, first = false) {
      if (!first) text += ',';
      if (json.is_object()) text += dump(it.key().substr(0, budget + 1)) + ':';
      AppendShown(*it, text, budget);
    }
    // After an early stop this bracket lies past the budget and is cut off.
    text += json.is_array() ? ']' : '}';
  } else {
    text += dump(json);
  }
}

}  // namespace

std::string ShownJson(const nlohmann::json& json) {
  std::string text;
  AppendShown(json, text, kLongestShown);
  if (text.size() > kLongestShown) text = text.substr(0, kLongestShown) + "...";
  return text;
}

}  // namespace engine
