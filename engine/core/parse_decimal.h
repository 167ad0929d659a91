// Numbers as people write them in options, scripts and strokes: plain decimals only, read
// from the whole text, and finite, so that "0x10", " 1", "+2", "1e999" and "nan" are refused.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// std::from_chars takes no sign '+', no spaces, no hex prefix and no locale; a value out of
// the type's range is refused rather than clamped.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  static_assert(std::is_arithmetic_v<T>);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace engine
