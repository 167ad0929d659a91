#include "engine/core/parse_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/printable.h"

namespace engine {
namespace {

struct Place {
  size_t line = 1;
  size_t column = 0;
};

// Line and column of the byte at `offset` (the last byte read, as the parser counts).
Place PlaceOf(std::string_view text, size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  Place place;
  place.line += static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  place.column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
  return place;
}

// Where the first bracket that opens past `deepest` is, if one does. Brackets inside strings
// do not count; a malformed document is left for the parser to describe.
std::optional<size_t> FirstTooDeep(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// Builds the value as nlohmann's own parser does and keeps the first error with the offset
// where it happened: its own parser reports no place for a number too large.
template <class Json>
class PlacedErrors : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit PlacedErrors(Json& result) : nlohmann::detail::json_sax_dom_parser<Json>(result, false) {}

  bool parse_error(size_t offset, const std::string& token, const nlohmann::detail::exception& error) {
    offset_ = offset;
    token_ = token;
    overflow_ = error.id == 406;
    what_ = error.what();
    return false;
  }

  std::string Describe(std::string_view text) const {
    const Place place = PlaceOf(text, offset_);
    if (overflow_)
      return fmt::format("number too large at line {}, column {}: {}", place.line, place.column,
                         Printable(token_));
    // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column
    // 5: ..."; authors need the place and the reason, not the library's prefix.
    // The library quotes the whole token it last read, which may be a megabyte of the file.
    std::string what = what_;
    if (!token_.empty())
      if (const size_t at = what.find(token_); at != std::string::npos)
        what.replace(at, token_.size(), Printable(token_));
    constexpr std::string_view kPrefix = "parse error ";
    if (const size_t at = what.find(kPrefix); at != std::string::npos)
      return "malformed JSON " + what.substr(at + kPrefix.size());
    return fmt::format("malformed JSON at line {}, column {}: {}", place.line, place.column, what);
  }

 private:
  size_t offset_ = 0;
  std::string token_;
  bool overflow_ = false;
  std::string what_;
};

}  // namespace

template <class Json>
Result<Json> ParseJson(std::string_view text) {
  if (const std::optional<size_t> at = FirstTooDeep(text, kDeepestJson)) {
    const Place place = PlaceOf(text, *at + 1);
    return Failure{fmt::format("nested more than {} deep at line {}, column {}", kDeepestJson, place.line,
                               place.column)};
  }
  Json result;
  PlacedErrors<Json> builder(result);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) return Failure{builder.Describe(text)};
  return result;
}

template Result<nlohmann::json> ParseJson<nlohmann::json>(std::string_view text);
template Result<nlohmann::ordered_json> ParseJson<nlohmann::ordered_json>(std::string_view text);

}  // namespace engine
