/*
 * Passes finished text to the engine log, or throws std::logic_error when an assertion fails. The
 * header's formatted log and warning templates build their text first and end in these plain
 * overloads.
 */
#include "game/core/common.h"

#include "engine/core/log.h"
#include "engine/core/printable.h"

namespace inkwall {

void Common::Log(std::string_view message) { engine::Log::Info(message); }

void Common::LogWarning(std::string_view message, const engine::Object& context) {
  // The message is an argument, so braces inside it print unchanged.
  engine::Log::Warning(fmt::format("{} (object '{}')", message, engine::Printable(context.name)));
}

void Common::Warning(bool condition, std::string_view message) {
  if (!condition) engine::Log::Warning(message);
}

void Common::Warning(bool condition, std::string_view message, const engine::Object& context) {
  if (!condition) LogWarning(message, context);
}

void Common::Assert(bool condition) {
  if (!condition) throw std::logic_error("Assertion failed");
}

void Common::Assert(bool condition, std::string_view message) {
  if (!condition) throw std::logic_error(std::string(message));
}

}  // namespace inkwall
