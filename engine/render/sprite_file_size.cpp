/*
 * Reads a picture's size from its text or header bytes and refuses one that would cost too much to
 * draw. The SVG path finds the root tag, counts elements and path numbers over the whole text,
 * then takes each side from width or height, else from the viewBox. The PNG path reads two fixed
 * header fields. Both end in Bounded, which applies the size limits and rounds up, and failures
 * come back as phrases that start with "it".
 */
#include "engine/render/sprite_file_size.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/parse_decimal.h"
#include "engine/core/split_text.h"

namespace engine {
namespace {

Result<Vec2> Bounded(double width, double height) {
  // Written as negated comparisons so that NaN fails too, along with zero and negative sides.
  if (!(width > 0) || !(height > 0))
    return Failure{fmt::format("it declares a size of {:g} x {:g} pixels", width, height)};
  // Both limits are needed: 4096 x 2048 passes the side limit but has 8388608 pixels, twice what
  // is allowed, while 4096 x 1024 just fits.
  if (width > kLargestSpriteSide || height > kLargestSpriteSide || width * height > kMostSpritePixels)
    return Failure{fmt::format("it declares {:g} x {:g} pixels: at most {} a side and {} in all", width,
                               height, kLargestSpriteSide, kMostSpritePixels)};
  // Drawn at its own size, a rasteriser makes whole pixels of a fractional size.
  return Vec2{static_cast<float>(std::ceil(width)), static_cast<float>(std::ceil(height))};
}

// The value of attribute `name` in the tag text `tag` ("<svg width=\"80\" ...>").
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // A match can lie inside a longer name, so the search goes on until one follows a space and is
  // followed by '='. Looking for "d" in `<path id="a" d="M0 0">` skips the d of "id".
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (!startsWord || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    // The result is a view into `tag` and lives no longer than that text.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A length in pixels: a number with an absolute unit or none. A relative one (%, em, ex)
// has no size of its own, and reads as none.
std::optional<double> Length(std::string_view text) {
  text = Trimmed(text);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  // Pixels in one of each unit, so 72pt, 25.4mm and 1in all come to 96.
  constexpr Unit kUnits[] = {{"px", 1},         {"pt", 96.0 / 72}, {"pc", 96.0 / 6},
                             {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  double scale = 1;
  for (const Unit& unit : kUnits)
    if (text.ends_with(unit.name)) {
      text.remove_suffix(unit.name.size());
      scale = unit.pixels;
      break;
    }
  // Trimmed again because removing the unit from "10 mm" leaves a space behind the number.
  const std::optional<double> number = ParseDecimal<double>(Trimmed(text));
  if (!number) return std::nullopt;
  return *number * scale;
}

// A side in pixels as its attribute gives it, else `otherwise`.
double Side(std::optional<std::string_view> attribute, double otherwise) {
  // An attribute that is there but can't be read as pixels, such as "100%", falls back just like a
  // missing one.
  if (attribute)
    if (const std::optional<double> length = Length(*attribute)) return *length;
  return otherwise;
}

// The width and height of a viewBox ("0 0 120 80", commas allowed).
std::optional<Vec2> ViewBoxSize(std::string_view text) {
  // A copy, because the commas are overwritten with spaces; the pieces point into it and are used
  // only inside this function.
  std::string spaced(text);
  for (char& c : spaced)
    if (c == ',') c = ' ';
  std::optional<double> parts[4];
  int count = 0;
  for (std::string_view piece : SplitText(spaced, " ", EmptyPieces::Skip)) {
    // A fifth piece is refused here, before it could be written past the end of `parts`.
    if (count == 4) return std::nullopt;
    parts[count++] = ParseDecimal<double>(Trimmed(piece));
  }
  // All four pieces must be there, but only the last two have to be numbers, since the origin
  // plays no part in the size.
  if (count != 4 || !parts[2] || !parts[3]) return std::nullopt;
  return Vec2{static_cast<float>(*parts[2]), static_cast<float>(*parts[3])};
}

// The numbers in path data and point lists, counted without reading them.
int PathNumbers(std::string_view data) {
  int numbers = 0;
  bool inNumber = false;
  for (const char c : data) {
    // A number is counted where a run of digits and dots begins: "M10-20.5" gives 2. An exponent
    // letter keeps the run open, so "1e5" counts once.
    const bool part = std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    if (part && !inNumber) ++numbers;
    inNumber = part || ((c == 'e' || c == 'E') && inNumber);
  }
  return numbers;
}

}  // namespace

Result<Vec2> SvgDeclaredSize(std::string_view svg) {
  // The root element, past the prolog, comments and a doctype.
  size_t start = svg.find('<');
  for (; start != std::string_view::npos; start = svg.find('<', start + 1)) {
    const std::string_view here = svg.substr(start);
    std::string_view closing;
    // Comments must be tested before the plain "<!" case, which they match too; otherwise a '>'
    // inside a comment would end it.
    if (here.starts_with("<!--"))
      closing = "-->";
    else if (here.starts_with("<?"))
      closing = "?>";
    else if (here.starts_with("<!"))
      closing = ">";
    else
      break;
    start = svg.find(closing, start);
    // An opening with no end leaves `start` at npos, which the check below reports as a missing
    // <svg>.
    if (start == std::string_view::npos) break;
  }
  // The character after "<svg" must end the name, so a longer name that merely starts with it is
  // not taken for the root.
  const auto isNameEnd = [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '/';
  };
  if (start == std::string_view::npos || !svg.substr(start).starts_with("<svg") || start + 4 >= svg.size() ||
      !isNameEnd(svg[start + 4]))
    return Failure{"it has no <svg> element first"};
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return Failure{"it has an <svg> tag that never closes"};
  const std::string_view root = svg.substr(start, end - start);

  int elements = 0;
  int numbers = 0;
  for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    // Every '<' counts, closing tags and comments included, so `<g></g>` takes two. Checking
    // inside the loop stops the scan as soon as the limit is passed.
    if (++elements > kMostSvgElements)
      return Failure{fmt::format("it has more than {} elements", kMostSvgElements)};
    const size_t close = svg.find('>', at);
    // A tag that never closes runs to the end of the text.
    const std::string_view tag =
        svg.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
    for (std::string_view name : {"d", "points"})
      if (const auto data = Attribute(tag, name)) numbers += PathNumbers(*data);
    if (numbers > kMostPathNumbers)
      return Failure{fmt::format("it has more than {} numbers of path data", kMostPathNumbers)};
  }

  // A side the width or height leaves out is the viewBox's.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  // NaN marks a side nobody gave, which keeps it apart from a declared zero: that one goes on to
  // Bounded and is reported with its numbers.
  double boxWidth = kNone, boxHeight = kNone;
  if (const auto box = Attribute(root, "viewBox"))
    if (const std::optional<Vec2> size = ViewBoxSize(*box)) boxWidth = size->x, boxHeight = size->y;
  // Each side falls back by itself: width "60" with a viewBox of "0 0 120 80" and no height gives
  // 60 x 80.
  const double width = Side(Attribute(root, "width"), boxWidth);
  const double height = Side(Attribute(root, "height"), boxHeight);
  if (std::isnan(width) || std::isnan(height))
    return Failure{"it declares no size in pixels (width and height, or a viewBox)"};
  return Bounded(width, height);
}

Result<Vec2> PngDeclaredSize(std::string_view png) {
  // The signature, then the IHDR chunk: length, type, width and height, big-endian.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes reach just past the height: the type is at 12, the width at 16 and the height at 20.
  // The length is tested first because substr throws when it starts past the end.
  if (png.size() < 24 || !png.starts_with(kSignature) || png.substr(12, 4) != "IHDR")
    return Failure{"it is not a PNG picture"};
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    // The bytes 0, 0, 1, 0 make 256. Without the cast a byte above 127 could turn negative and set
    // all the higher bits.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return Bounded(word(16), word(20));
}

}  // namespace engine
