/*
 * Reads an input script, one event a line, into a list whose times never go backwards. Parse cuts
 * the text into lines, passes over blank ones and those starting with '#', and gives each other
 * line to a LineParser together with the time and line of the event before it. The first line that
 * breaks a rule ends the whole parse with an InputScriptError, so a caller never gets part of a
 * script.
 */
#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/parse_decimal.h"
#include "engine/core/printable.h"
#include "engine/core/read_file.h"
#include "engine/core/split_text.h"
#include "engine/core/world_box.h"

namespace engine {
namespace {

// One row serves the lookup, the field count check and the form quoted in messages.
struct Verb {
  std::string_view name;
  InputEventKind kind;
  std::string_view usage;
  size_t fieldCount;  // including the time and the verb itself
};

// A new action also needs its case in LineParser::Parse and its name in the "unknown action"
// message there.
constexpr Verb kVerbs[] = {
    {"down", InputEventKind::Down, "<seconds> down <x> <y>", 4},
    {"move", InputEventKind::Move, "<seconds> move <x> <y>", 4},
    {"up", InputEventKind::Up, "<seconds> up", 2},
    {"key", InputEventKind::Key, "<seconds> key <name> down|up", 4},
    {"tap", InputEventKind::Tap, "<seconds> tap <objectName>", 3},
    {"focus", InputEventKind::Focus, "<seconds> focus out|in", 3},
    {"minimise", InputEventKind::Minimise, "<seconds> minimise", 2},
    {"restore", InputEventKind::Restore, "<seconds> restore", 2},
};

const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : kVerbs) {
    if (verb.name == name) return &verb;
  }
  return nullptr;
}

// Holds '\r' so that lines ending in "\r\n" lose it; '\n' is absent because the text is already
// cut there.
constexpr std::string_view kSpaces = " \t\r\v\f";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  // The last index plus one, less the first, is the length: "  up " has its first at 2 and last at
  // 3, so 2 characters.
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

// Parses a single line. It keeps views only, so the source name and the text must outlive it, and
// the line must be trimmed and not empty, because Parse reads the first field without checking
// that there is one.
class LineParser {
 public:
  LineParser(std::string_view source, int lineNumber, std::string_view line)
      : source_(source), lineNumber_(lineNumber), line_(line) {}

  InputEvent Parse(double previousTime, int previousLine) {
    std::vector<std::string_view> fields = SplitText(line_, kSpaces, EmptyPieces::Skip);
    const Verb* verb = fields.size() > 1 ? FindVerb(fields[1]) : nullptr;
    if (verb == nullptr) {
      // A line that starts with an action has lost its time: "down 3 4" is answered with the full
      // form of down. Each of these calls throws, so the code below always has a verb.
      if (const Verb* timeless = FindVerb(fields[0])) ExpectedForm(timeless->usage);
      if (fields.size() == 1) ExpectedForm("<seconds> <action> ...");
      Fail(fmt::format("unknown action '{}' (expected down, move, up, key, tap, focus, minimise or restore)",
                       Printable(fields[1])));
    }
    // A tapped object's name is the rest of the line, so that it may hold spaces ("Level 7").
    const bool tap = verb->kind == InputEventKind::Tap;
    if (tap ? fields.size() < verb->fieldCount : fields.size() != verb->fieldCount) ExpectedForm(verb->usage);

    InputEvent event;
    event.kind = verb->kind;
    event.line = lineNumber_;
    event.time = Number("time", fields[0]);
    if (event.time < 0) Fail(fmt::format("time must not be negative, got '{}'", Printable(fields[0])));
    // Equal times pass, so several events can share a moment and keep the order of their lines.
    if (event.time < previousTime) {
      Fail(fmt::format("time {} is earlier than the previous event's time {} (line {})", Printable(fields[0]),
                       previousTime, previousLine));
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
          Fail(fmt::format("key state must be 'down' or 'up', got '{}'", Printable(fields[3])));
        }
        event.keyDown = fields[3] == "down";
        break;
      case InputEventKind::Tap:
        // The fields are views into the line, so the distance between the pointers is the offset
        // of the name: 6 in "2 tap Level 7". Cutting there, instead of joining the fields, keeps
        // the spaces inside the name as written.
        event.name = line_.substr(static_cast<size_t>(fields[2].data() - line_.data()));
        break;
      case InputEventKind::Focus:
        if (fields[2] != "out" && fields[2] != "in") {
          Fail(fmt::format("focus must be 'out' or 'in', got '{}'", Printable(fields[2])));
        }
        event.keyDown = fields[2] == "in";
        break;
      case InputEventKind::Minimise:
      case InputEventKind::Restore:
        break;
    }
    return event;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw InputScriptError(std::string(source_), lineNumber_, std::string(what));
  }

  [[noreturn]] void ExpectedForm(std::string_view usage) const {
    Fail(fmt::format("expected '{}', got '{}'", usage, Printable(line_)));
  }

  // Finite, so that no event lands at "never".
  double Number(std::string_view what, std::string_view field) const {
    const std::optional<double> value = ParseDecimal<double>(field);
    if (!value) Fail(fmt::format("{} must be a finite number, got '{}'", what, Printable(field)));
    return *value;
  }

  // A scripted finger stays in the world box, as everything the game places does.
  float Coordinate(std::string_view what, std::string_view field) const {
    const double value = Number(what, field);
    // Checked as a double, before the narrowing: 10000.0001 would round to 10000 as a float and
    // slip in.
    if (!WorldBox::Contains(value))
      Fail(
          fmt::format("{} must lie {} (the world box), got '{}'", what, WorldBox::Range(), Printable(field)));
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
  // Empty pieces are kept and counted before the skip below, so that line numbers match the file.
  for (std::string_view written : SplitText(text, "\n")) {
    const std::string_view line = Trim(written);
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
  const Result<std::string> text = ReadFile(path);
  if (!text) throw InputScriptError(path.string(), "cannot read the input script: " + text.reason());
  // The text can go after this, since the events hold their names as strings of their own.
  return Parse(*text, path.string());
}

}  // namespace engine
