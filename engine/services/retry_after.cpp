/*
 * Works in three steps: matches the header's name, trims the value, then accepts digits alone.
 */
#include "engine/services/retry_after.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "engine/core/parse_decimal.h"

namespace engine {

std::optional<long> RetryAfterSeconds(std::string_view headerLine) {
  constexpr std::string_view kName = "retry-after:";
  if (headerLine.size() < kName.size()) return std::nullopt;
  // The size check above keeps the index in range; only the line is lowered, since kName is lower
  // case already.
  for (size_t i = 0; i < kName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(headerLine[i])) != kName[i]) return std::nullopt;
  std::string_view value = headerLine.substr(kName.size());
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
  if (value.empty() ||
      !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // Signs and dates are refused above, so what fails here is out of range.
  return ParseDecimal<long>(value).value_or(std::numeric_limits<long>::max());
}

}  // namespace engine
