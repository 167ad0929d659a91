// A JSON value from outside as a message shows it: as its author wrote it, cut to 40
// characters (a long string, a big array or object is cut, never written out whole first).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// "...", when cut; control characters come escaped as JSON escapes them.
std::string ShownJson(const nlohmann::json& json);

}  // namespace engine
