/*
 * Keeps a single sink for the whole program and calls it directly from inside each Emit.
 */
#include "engine/core/trace.h"

namespace engine {
namespace {

Trace::Sink& sink() {
  static Trace::Sink s;
  return s;
}

}  // namespace

void Trace::Emit(std::string_view type, const nlohmann::json& fields) {
  if (sink()) sink()(type, fields);
}

void Trace::SetSink(Sink s) { sink() = std::move(s); }

}  // namespace engine
