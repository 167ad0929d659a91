#include "engine/input/input_script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

struct Verb {
  std::string_view name;
  InputEventKind kind;
  std::string_view usage;
  size_t fieldCount;  // including the time and the verb itself
};

constexpr Verb kVerbs[] = {
    {"down", InputEventKind::Down, "<seconds> down <x> <y>", 4},
    {"move", InputEventKind::Move, "<seconds> move <x> <y>", 4},
    {"up", InputEventKind::Up, "<seconds> up", 2},
    {"key", InputEventKind::Key, "<seconds> key <name> down|up", 4},
    {"tap", InputEventKind::Tap, "<seconds> tap <objectName>", 3},
};

const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : kVerbs) {
    if (verb.name == name) return &verb;
  }
  return nullptr;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

// Only plain decimal numbers: from_chars takes no leading '+', spaces or hex, and the
// whole field must be used. NaN and infinities are refused so no event lands at "never".
bool ParseFinite(std::string_view text, double& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

class LineParser {
 public:
  LineParser(std::string_view source, int lineNumber, std::string_view line)
      : source_(source), lineNumber_(lineNumber), line_(line) {}

  InputEvent Parse(double previousTime, int previousLine) {
    std::vector<std::string_view> fields = SplitFields(line_);
    const Verb* verb = fields.size() > 1 ? FindVerb(fields[1]) : nullptr;
    if (verb == nullptr) {
      if (const Verb* timeless = FindVerb(fields[0])) ExpectedForm(timeless->usage);
      if (fields.size() == 1) ExpectedForm("<seconds> <action> ...");
      Fail(fmt::format("unknown action '{}' (expected down, move, up, key or tap)", fields[1]));
    }
    if (fields.size() != verb->fieldCount) ExpectedForm(verb->usage);

    InputEvent event;
    event.kind = verb->kind;
    event.line = lineNumber_;
    event.time = Number("time", fields[0]);
    if (event.time < 0) Fail(fmt::format("time must not be negative, got '{}'", fields[0]));
    if (event.time < previousTime) {
      Fail(fmt::format("time {} is earlier than the previous event's time {} (line {})",
                       fields[0], previousTime, previousLine));
    }

    switch (verb->kind) {
      case InputEventKind::Down:
      case InputEventKind::Move:
        event.position = {Coordinate("x", fields[2]), Coordinate("y", fields[3])};
        break;
      case InputEventKind::Up:
        break;
      case InputEventKind::Key:
        event.name = fields[2];
        if (fields[3] != "down" && fields[3] != "up") {
          Fail(fmt::format("key state must be 'down' or 'up', got '{}'", fields[3]));
        }
        event.keyDown = fields[3] == "down";
        break;
      case InputEventKind::Tap:
        event.name = fields[2];
        break;
    }
    return event;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw InputScriptError(std::string(source_), lineNumber_, std::string(what));
  }

  [[noreturn]] void ExpectedForm(std::string_view usage) const {
    Fail(fmt::format("expected '{}', got '{}'", usage, line_));
  }

  double Number(std::string_view what, std::string_view field) const {
    double value = 0;
    if (!ParseFinite(field, value)) {
      Fail(fmt::format("{} must be a finite number, got '{}'", what, field));
    }
    return value;
  }

  // Positions are stored as floats, so a value past float range would become infinite.
  float Coordinate(std::string_view what, std::string_view field) const {
    double value = Number(what, field);
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
      Fail(fmt::format("{} is out of range, got '{}'", what, field));
    }
    return static_cast<float>(value);
  }

  std::string_view source_;
  int lineNumber_;
  std::string_view line_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
  InputScript script;
  double previousTime = 0;
  int previousLine = 0;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    InputEvent event = LineParser(sourceName, lineNumber, line).Parse(previousTime, previousLine);
    previousTime = event.time;
    previousLine = lineNumber;
    script.events_.push_back(std::move(event));
  }
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw InputScriptError(path.string(), "cannot read the input script: it is a directory");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw InputScriptError(path.string(),
                           "cannot open the input script: " + std::generic_category().message(errno));
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  return Parse(contents.str(), path.string());
}

}  // namespace engine
