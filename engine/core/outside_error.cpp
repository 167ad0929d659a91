/*
 * Joins place and reason once, at construction, and keeps both apart as well for callers that need
 * them.
 */
#include "engine/core/outside_error.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Message(const OutsideError::Where& where, const std::string& reason) {
  if (where.source.empty()) return reason;
  if (where.line > 0) return fmt::format("{}:{}: {}", where.source, where.line, reason);
  if (!where.jsonPath.empty()) return fmt::format("{}: {}: {}", where.source, where.jsonPath, reason);
  return fmt::format("{}: {}", where.source, reason);
}

}  // namespace

// The base is initialised first, so Message reads both arguments before the members move from
// them.
OutsideError::OutsideError(Where where, std::string reason)
    : std::runtime_error(Message(where, reason)), where_(std::move(where)), reason_(std::move(reason)) {}

}  // namespace engine
