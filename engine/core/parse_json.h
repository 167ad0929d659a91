// JSON that people write (content, settings) read into a value, or the reason it cannot be,
// with the line and column of the fault: malformed text, a number past the range of a double,
// or brackets nested deeper than anything the game writes.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// Deeper documents are refused before they are parsed, so that nothing that walks a value
// (printing it, copying it, destroying it) can run out of stack.
inline constexpr int kDeepestJson = 256;

// Fails with "malformed JSON at line L, column C: <what>", "nested more than 256 deep at
// line L, column C" or "number too large at line L, column C: <the number>". An
// nlohmann::ordered_json keeps the keys of objects in the order they were written.
template <class Json = nlohmann::json>
Result<Json> ParseJson(std::string_view text);

extern template Result<nlohmann::json> ParseJson<nlohmann::json>(std::string_view text);
extern template Result<nlohmann::ordered_json> ParseJson<nlohmann::ordered_json>(std::string_view text);

}  // namespace engine
