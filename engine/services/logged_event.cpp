/*
 * Checks an analytics event against its bounds and writes it as JSON. Problem goes through the
 * fields in a fixed order and returns the first broken bound as a phrase beginning with "its", so
 * a caller can put the event in front. ParseEventParams bounds and parses the params' text but
 * accepts any JSON value; Problem then decides whether that value is an object of plain
 * parameters.
 */
#include "engine/services/logged_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/parse_json.h"
#include "engine/core/printable.h"

namespace engine {
namespace {

// Reads as "2024-05-01T12:00:00Z". Calendar arithmetic on milliseconds alone: the clock's own
// nanoseconds would overflow past the year 2262.
std::string UtcTime(int64_t timeMs) {
  using namespace std::chrono;
  // The log's events are within range; the clamp keeps any other from meaningless arithmetic.
  const sys_time<milliseconds> time{milliseconds(std::clamp<int64_t>(timeMs, 0, LoggedEvent::kLatestTimeMs))};
  // The whole days give the date and the remainder the clock: 1714564800999 ms is day 19844
  // (2024-05-01) and 43200999 ms, which prints as 12:00:00 with the 999 ms dropped.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(floor<seconds>(time - day));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<std::string> TextProblem(const char* field, const std::string& text, bool mayBeEmpty) {
  if (text.empty() && !mayBeEmpty) return fmt::format("its {} is empty", field);
  if (text.size() > LoggedEvent::kLongestText)
    return fmt::format("its {} is longer than {} bytes", field, LoggedEvent::kLongestText);
  // Bytes of 0x80 and up fail whether char is signed (below the space) or unsigned (above the
  // tilde).
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; }))
    return fmt::format("its {} is not printable ASCII", field);
  return std::nullopt;
}

bool IsParamValue(const nlohmann::ordered_json& value) {
  // 9223372036854775807 passes and 9223372036854775808 does not. Booleans, nulls, arrays and
  // nested objects fail the test below.
  if (value.is_number_unsigned())
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return value.is_number() || value.is_string();
}

}  // namespace

nlohmann::ordered_json LoggedEvent::ToJson() const {
  return {{"id", id},   {"name", name},       {"params", params},  {"time", UtcTime(timeMs)},
          {"run", run}, {"session", session}, {"version", version}};
}

std::optional<std::string> LoggedEvent::Problem() const {
  // Holds references to the event's own strings, so checking copies none of them.
  struct Text {
    const char* field;
    const std::string& text;
    bool mayBeEmpty;
  };
  for (const Text& t : {Text{"id", id, false}, Text{"name", name, false}, Text{"run", run, false},
                        Text{"version", version, true}}) {
    if (auto problem = TextProblem(t.field, t.text, t.mayBeEmpty)) return problem;
  }
  // Has to come before the loop: items() also walks an array, giving its indices as keys, so [1,
  // 2] would pass as two parameters.
  if (!params.is_object()) return "its params are not a JSON object";
  for (const auto& [key, value] : params.items()) {
    if (!IsParamValue(value))
      return fmt::format("its param \"{}\" is not a 64-bit integer, a number or a text", Printable(key, 40));
  }
  try {
    // Measures the compact text with its keys and punctuation. dump() throws a type_error on
    // invalid UTF-8, in a key or a value, which is how such text is found.
    if (params.dump().size() > kLongestParams)
      return fmt::format("its params are longer than {} bytes", kLongestParams);
  } catch (const nlohmann::json::type_error&) {
    return "its params hold text that is not UTF-8";
  }
  if (timeMs < 0 || timeMs > kLatestTimeMs)
    return fmt::format("its time {} is not between 1970 and the year 9999", timeMs);
  if (session < 1) return fmt::format("its session {} is not 1 or more", session);
  return std::nullopt;
}

Result<nlohmann::ordered_json> ParseEventParams(std::string_view text) {
  // Checked before parsing, so that an overlong text costs no parsing work.
  if (text.size() > LoggedEvent::kLongestParams)
    return Failure{fmt::format("its params are longer than {} bytes", LoggedEvent::kLongestParams)};
  Result<nlohmann::ordered_json> params = ParseJson<nlohmann::ordered_json>(text);
  if (!params) return Failure{"its params are not JSON: " + params.reason()};
  return params;
}

}  // namespace engine
