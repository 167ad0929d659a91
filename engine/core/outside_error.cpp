#include "engine/core/outside_error.h"

#include <fmt/format.h>

#include "engine/core/printable.h"

namespace engine {
namespace {

// A JSON path whose keys come from the file: each step is cut as a shown value is.
std::string ShownPath(std::string_view path) {
  std::string shown;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (start > 0) shown += '/';
    shown += Printable(path.substr(start, end - start));
    start = end + 1;
  }
  return shown;
}

// The pieces from outside are escaped, so the line stays one line and cannot reach the
// terminal as a control sequence.
std::string Message(const OutsideError::Where& where, const std::string& reason) {
  if (where.source.empty()) return Escaped(reason);
  const std::string source = Escaped(where.source);
  if (where.line > 0) return fmt::format("{}:{}: {}", source, where.line, Escaped(reason));
  if (!where.jsonPath.empty())
    return fmt::format("{}: {}: {}", source, ShownPath(where.jsonPath), Escaped(reason));
  return fmt::format("{}: {}", source, Escaped(reason));
}

}  // namespace

// The base is initialised first, so Message reads both arguments before the members move from
// them.
OutsideError::OutsideError(Where where, std::string reason)
    : std::runtime_error(Message(where, reason)), where_(std::move(where)), reason_(std::move(reason)) {}

}  // namespace engine
