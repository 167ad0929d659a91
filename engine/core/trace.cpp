/*
 * Hands each record to the one sink shared by all threads, unless the calling thread's count of
 * living Silence objects is above zero.
 */
#include "engine/core/trace.h"

namespace engine {
namespace {

Trace::Sink& sink() {
  static Trace::Sink s;
  return s;
}

thread_local int silences = 0;

}  // namespace

void Trace::Emit(std::string_view type, const nlohmann::json& fields) {
  if (silences == 0 && sink()) sink()(type, fields);
}

Trace::Silence::Silence() { ++silences; }
Trace::Silence::~Silence() { --silences; }

void Trace::SetSink(Sink s) { sink() = std::move(s); }

}  // namespace engine
