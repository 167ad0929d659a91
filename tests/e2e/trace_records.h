// Questions the whole-game tests ask of a run's trace: which records of a type carry given
// fields, how many there are, and when the first came.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

using Trace = std::vector<nlohmann::json>;

// The records of `type` whose fields include all of `fields`, in the order they came.
Trace RecordsOf(const Trace& trace, const std::string& type,
                const nlohmann::json& fields = nlohmann::json::object());
int Count(const Trace& trace, const std::string& type,
          const nlohmann::json& fields = nlohmann::json::object());
// The game time of the first such record, or -1.
double TimeOf(const Trace& trace, const std::string& type, const nlohmann::json& fields);

}  // namespace e2e
