/*
 * Filters a trace by type and field values in one linear pass; the count and the first time are
 * both read from that filtered copy.
 */
#include "trace_records.h"

namespace e2e {

Trace RecordsOf(const Trace& trace, const std::string& type, const nlohmann::json& fields) {
  Trace records;
  for (const auto& record : trace) {
    if (record["type"] != type) continue;
    bool all = true;
    // `contains` must come first, since `[]` on a const record needs the key to exist. Empty
    // `fields` match on type alone.
    for (const auto& [key, value] : fields.items()) all = all && record.contains(key) && record[key] == value;
    if (all) records.push_back(record);
  }
  return records;
}

int Count(const Trace& trace, const std::string& type, const nlohmann::json& fields) {
  return static_cast<int>(RecordsOf(trace, type, fields).size());
}

double TimeOf(const Trace& trace, const std::string& type, const nlohmann::json& fields) {
  const Trace records = RecordsOf(trace, type, fields);
  return records.empty() ? -1 : records.front()["t"].get<double>();
}

}  // namespace e2e
