// Numbers as people write them in options, scripts and strokes: plain decimals only, read
// from the whole text, and finite, so that "0x10", " 1", "+2", "1e999" and "nan" are refused.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// Whether `text` is, whole, a decimal as std::from_chars reads one: an optional '-', digits
// with at most one '.', and an optional exponent.
bool IsPlainDecimal(std::string_view text);

// A floating-point decimal read through the C library, for standard libraries whose
// from_chars reads integers only (the browser build's): the shape is checked first, since
// strtod would also take spaces, '+', hex, "inf" and "nan".
template <class T>
std::optional<T> ParseFloatingDecimal(std::string_view text) {
  static_assert(std::is_floating_point_v<T>);
  if (!IsPlainDecimal(text)) return std::nullopt;
  const std::string terminated(text);
  char* stop = nullptr;
  errno = 0;
  T value{};
  if constexpr (std::is_same_v<T, float>)
    value = std::strtof(terminated.c_str(), &stop);
  else if constexpr (std::is_same_v<T, double>)
    value = std::strtod(terminated.c_str(), &stop);
  else
    value = std::strtold(terminated.c_str(), &stop);
  if (errno == ERANGE || stop != terminated.c_str() + terminated.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Whether this standard library's from_chars reads floating-point numbers.
#ifdef __cpp_lib_to_chars
inline constexpr bool kFromCharsReadsFloats = true;
#else
inline constexpr bool kFromCharsReadsFloats = false;
#endif

// std::from_chars takes no sign '+', no spaces, no hex prefix and no locale; a value out of
// the type's range is refused rather than clamped.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  static_assert(std::is_arithmetic_v<T>);
  if constexpr (std::is_floating_point_v<T> && !kFromCharsReadsFloats) {
    return ParseFloatingDecimal<T>(text);
  } else {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
  }
}

}  // namespace engine
