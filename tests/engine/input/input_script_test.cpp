/*
 * Feeds script text to the parser and checks the events that come out, or the error that names the
 * source, the line and the problem. Good and bad lines sit in tables, one case per row, and a
 * trace of the row's text tells which one failed. Most tests parse strings under a made-up source
 * name, while the fixture at the end goes through real files in a temporary folder. Line numbers
 * count from 1 and include blank and comment lines, so that a message points at the line an editor
 * shows.
 */
#include "engine/input/input_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One line of script and the event it must give. Fields that an action doesn't use are expected at
// their defaults: a zero position, an empty name, false.
struct GoodLine {
  std::string text;
  double time;
  InputEventKind kind;
  Vec2 position;
  std::string name;
  // Also carries the focus state: true for "focus in", false for "focus out".
  bool keyDown;
};

TEST(InputScriptTest, ParsesEachKindOfLine) {
  // The rows also pin down the finer points: exponents are read (4e1 is 40), a tapped name may
  // contain a space, and tabs, repeated blanks and a trailing carriage return are dropped.
  const GoodLine cases[] = {
      {"0 down 1.5 -2", 0, InputEventKind::Down, {1.5f, -2}, "", false},
      {"0.25 move 3 4e1", 0.25, InputEventKind::Move, {3, 40}, "", false},
      {"1 up", 1, InputEventKind::Up, {0, 0}, "", false},
      {"2 key space down", 2, InputEventKind::Key, {0, 0}, "space", true},
      {"2 key Escape up", 2, InputEventKind::Key, {0, 0}, "Escape", false},
      {"3.5 tap door_1", 3.5, InputEventKind::Tap, {0, 0}, "door_1", false},
      {"4 tap Level 7", 4, InputEventKind::Tap, {0, 0}, "Level 7", false},
      {"3.5 focus out", 3.5, InputEventKind::Focus, {0, 0}, "", false},
      {"3.5 focus in", 3.5, InputEventKind::Focus, {0, 0}, "", true},
      {"3.5 minimise", 3.5, InputEventKind::Minimise, {0, 0}, "", false},
      {"3.5 restore", 3.5, InputEventKind::Restore, {0, 0}, "", false},
      {"\t4   move\t-0.5  .5  \r", 4, InputEventKind::Move, {-0.5f, 0.5f}, "", false},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.text);
    InputScript script = InputScript::Parse(c.text, "input.txt");
    // Stops the test here when the count is wrong, since the next line indexes the first event.
    ASSERT_EQ(script.events().size(), 1u);
    const InputEvent& event = script.events()[0];
    EXPECT_DOUBLE_EQ(event.time, c.time);
    EXPECT_EQ(event.kind, c.kind);
    EXPECT_FLOAT_EQ(event.position.x, c.position.x);
    EXPECT_FLOAT_EQ(event.position.y, c.position.y);
    EXPECT_EQ(event.name, c.name);
    EXPECT_EQ(event.keyDown, c.keyDown);
    EXPECT_EQ(event.line, 1);
  }
}

TEST(InputScriptTest, SkipsBlankAndCommentLinesButCountsThem) {
  InputScript script = InputScript::Parse(
      "# drag the plank onto the ledge\n"
      "\n"
      "0.5 down 1 1\r\n"
      "   # indented comment\n"
      "   \t\n"
      "0.5 move 2 1\n"
      "1 up",
      "input.txt");
  ASSERT_EQ(script.events().size(), 3u);
  EXPECT_EQ(script.events()[0].line, 3);
  EXPECT_EQ(script.events()[1].line, 6);
  EXPECT_EQ(script.events()[2].line, 7);
  EXPECT_EQ(script.events()[2].kind, InputEventKind::Up);
}

TEST(InputScriptTest, EmptyScriptHasNoEvents) {
  EXPECT_TRUE(InputScript::Parse("", "input.txt").events().empty());
  EXPECT_TRUE(InputScript::Parse("# nothing\n\n", "input.txt").events().empty());
}

struct BadLine {
  std::string line;
  std::string problem;  // part of the message after "input.txt:<n>: "
};

// Every bad line is placed after good lines so the reported number is checked as well.
TEST(InputScriptTest, RefusesMalformedLinesNamingFileAndLine) {
  const std::string prefix = "# header\n1 down 0 0\n\n";  // the bad line is line 4
  const BadLine cases[] = {
      {"1 jump 2 3", "unknown action 'jump'"},
      {"1 MOVE 2 3", "unknown action 'MOVE'"},
      {"move 1", "expected '<seconds> move <x> <y>', got 'move 1'"},
      {"1 move 1", "expected '<seconds> move <x> <y>', got '1 move 1'"},
      {"1 move 1 2 3", "expected '<seconds> move <x> <y>', got '1 move 1 2 3'"},
      {"1 down", "expected '<seconds> down <x> <y>', got '1 down'"},
      {"1 up now", "expected '<seconds> up', got '1 up now'"},
      {"1 key space", "expected '<seconds> key <name> down|up', got '1 key space'"},
      {"1 tap", "expected '<seconds> tap <objectName>', got '1 tap'"},
      {"1.5", "expected '<seconds> <action> ...', got '1.5'"},
      {"1 key space pressed", "key state must be 'down' or 'up', got 'pressed'"},
      {"1 focus", "expected '<seconds> focus out|in', got '1 focus'"},
      {"1 focus lost", "focus must be 'out' or 'in', got 'lost'"},
      {"1 minimise now", "expected '<seconds> minimise', got '1 minimise now'"},
      {"abc up", "time must be a finite number, got 'abc'"},
      {"1s up", "time must be a finite number, got '1s'"},
      {"+2 up", "time must be a finite number, got '+2'"},
      {"0x10 up", "time must be a finite number, got '0x10'"},
      {"nan up", "time must be a finite number, got 'nan'"},
      {"inf up", "time must be a finite number, got 'inf'"},
      {"1e999 up", "time must be a finite number, got '1e999'"},
      {"-1 up", "time must not be negative, got '-1'"},
      {"0.5 up", "time 0.5 is earlier than the previous event's time 1 (line 2)"},
      {"1 move x 2", "x must be a finite number, got 'x'"},
      {"1 move 2 NaN", "y must be a finite number, got 'NaN'"},
      {"1 down 1e39 0", "x must lie between -10000 and 10000 (the world box), got '1e39'"},
      {"1 move 0 -10000.5", "y must lie between -10000 and 10000 (the world box), got '-10000.5'"},
      {"1 \x1b[31mmove 1 2", "unknown action '\\x1b[31mmove'"},
      {"1 up " + std::string(200, 'b'), "got '1 up " + std::string(35, 'b') + "...'"},
      {"1 down 1,5 0", "x must be a finite number, got '1,5'"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      InputScript::Parse(prefix + c.line + "\n2 up\n", "input.txt");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted a malformed line";
    } catch (const InputScriptError& error) {
      EXPECT_THAT(error.what(), StartsWith("input.txt:4: "));
      EXPECT_THAT(error.what(), HasSubstr(c.problem));
    }
  }
}

// A time is refused only when it is earlier than the one before. Equal times pass, and file order
// then decides which event comes first, so a press and its release can share a moment.
TEST(InputScriptTest, EqualTimesAreAllowedAndKeepFileOrder) {
  InputScript script = InputScript::Parse("1 down 0 0\n1 move 1 0\n1 up\n", "input.txt");
  ASSERT_EQ(script.events().size(), 3u);
  EXPECT_EQ(script.events()[0].kind, InputEventKind::Down);
  EXPECT_EQ(script.events()[2].kind, InputEventKind::Up);
}

// Gives each test a fresh folder and a path in it where no file exists until the test writes one.
class InputScriptFileTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
  // Must stay declared after folder_: members are initialised in declaration order, and this one
  // reads the folder's path.
  const std::filesystem::path path_ = folder_.path() / "input.txt";
};

TEST_F(InputScriptFileTest, LoadsAFileAndNamesItInMessages) {
  std::ofstream(path_) << "0 tap lever\n0.5 up\n0.25 up\n";
  try {
    InputScript::Load(path_);
    FAIL() << "accepted a time going back";
  } catch (const InputScriptError& error) {
    EXPECT_THAT(error.what(), StartsWith(path_.string() + ":3: "));
  }

  // Opening the stream again empties the file, so the refused lines are gone and one event
  // remains.
  std::ofstream(path_) << "0 tap lever\n";
  InputScript script = InputScript::Load(path_);
  ASSERT_EQ(script.events().size(), 1u);
  EXPECT_EQ(script.events()[0].name, "lever");
}

TEST_F(InputScriptFileTest, MissingFileOrDirectoryNamesThePath) {
  // Nothing has been written in this test, so path_ is missing, and its parent is a folder rather
  // than a file.
  for (const std::filesystem::path& path : {path_, path_.parent_path()}) {
    SCOPED_TRACE(path.string());
    try {
      InputScript::Load(path);
      ADD_FAILURE() << "loaded something that is not a file";
    } catch (const InputScriptError& error) {
      EXPECT_EQ(error.where().source, path.string());
      // The path is followed directly by a colon and a space, with no line number, because the
      // failure concerns the file as a whole.
      EXPECT_THAT(error.what(), StartsWith(path.string() + ": "));
    }
  }
}

}  // namespace
}  // namespace engine
