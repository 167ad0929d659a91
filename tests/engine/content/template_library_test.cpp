/*
 * Exercises TemplateLibrary with sound, faulty and garbled JSON, given as text, as single files
 * and as whole folders. Faulty input has to raise a ContentError that names the file and the place
 * in it, and has to leave the library as it was. The other tests cover cycles between templates,
 * one library layered over another, and references between files of a folder. Where a template
 * loads, some tests also instantiate it to see that its references lead to the right objects.
 */
#include "engine/content/template_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/content/content_error.h"
#include "engine/content/instantiate.h"
#include "engine/core/layers.h"
#include "tests/engine/content/test_components.h"
#include "tests/support/temp_folder.h"

namespace content_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A load that succeeds yields a text that none of the expected messages occurs in, so the caller's
// HasSubstr check fails and shows what happened. Exceptions other than ContentError pass through
// and fail the test themselves.
std::string LoadError(TemplateLibrary& library, std::string_view text, std::string_view file) {
  try {
    library.LoadText(text, file);
  } catch (const ContentError& error) {
    return error.what();
  }
  return "loaded without an error";
}

struct BadContent {
  const char* what;
  const char* json;
  const char* message;  // what follows "level.json: "
  // GoogleTest finds this by argument-dependent lookup and then prints a failing case by its name
  // instead of by the struct's bytes.
  friend void PrintTo(const BadContent& c, std::ostream* out) { *out << c.what; }
};

// Every case is loaded as level.json into a library that already holds Bee.
const BadContent kBadContent[] = {
    {"MalformedJson", R"({"children": [)", "malformed JSON at line 1, column 15"},
    {"NotAnObject", "[1, 2]", "/: expected an object (a template), got [1,2]"},
    {"UnknownNodeKey", R"({"children": [{"name": "A", "colour": 1}]})",
     R"(/children/0/colour: unknown key "colour" (known here: name, tag, layer)"},
    {"ChildWithoutName", R"({"children": [{}]})", R"(/children/0: missing "name")"},
    {"NameWithSlash", R"({"children": [{"name": "A/B"}]})",
     R"(/children/0/name: an object's name cannot contain)"},
    {"BadTransform", R"({"transform": {"position": [1]}})", "/transform/position: expected [x, y], got [1]"},
    {"UnknownComponentType", R"({"components": [{"type": "Mvoer"}]})",
     R"(/components/0/type: unknown component type "Mvoer")"},
    {"ComponentWithoutType", R"({"components": [{"fields": {}}]})", R"(/components/0: missing "type")"},
    {"UnknownField", R"({"components": [{"type": "Mover", "fields": {"sped": 1}}]})",
     R"(/components/0/fields/sped: Mover has no field "sped")"},
    {"WrongFieldType",
     R"({"children": [{"name": "A"}, {"name": "B"}, {"name": "C",
        "components": [{"type": "Mover", "fields": {"speed": "fast"}}]}]})",
     R"(/children/2/components/0/fields/speed: expected a number, got "fast")"},
    {"FractionForAWholeNumber", R"({"components": [{"type": "Mover", "fields": {"count": 2.5}}]})",
     "/components/0/fields/count: expected a whole number, got 2.5"},
    {"BadItemInAList", R"({"components": [{"type": "Mover", "fields": {"steps": [1, "x"]}}]})",
     R"(/components/0/fields/steps/1: expected a whole number, got "x")"},
    {"UnknownEnumName", R"({"components": [{"type": "Mover", "fields": {"mood": "Sleepy"}}]})",
     R"(/components/0/fields/mood: unknown value "Sleepy" (one of Calm, Angry))"},
    {"ColourChannelOutOfRange", R"({"components": [{"type": "Mover", "fields": {"tint": [1, 2, 0]}}]})",
     "/components/0/fields/tint/1: expected a colour channel in 0..1, got 2"},
    {"BadHexColour", R"({"components": [{"type": "Mover", "fields": {"tint": "#12345g"}}]})",
     R"(/components/0/fields/tint: expected a colour "#rrggbb" or "#rrggbbaa", got "#12345g")"},
    {"MissingTemplateRef", R"({"components": [{"type": "Linker", "fields": {"spawn": "Wasp"}}]})",
     R"(/components/0/fields/spawn: no template named "Wasp")"},
    {"MissingInstancedTemplate", R"({"children": [{"template": "Wasp"}]})",
     R"(/children/0/template: no template named "Wasp")"},
    {"DanglingPath",
     R"({"components": [{"type": "Linker", "fields": {"target": "Body/Hed"}}], "children": [{"name": "Body"}]})",
     R"(/components/0/fields/target: no object at "Body/Hed": "Body" has no child "Hed")"},
    {"EmptyPath", R"({"components": [{"type": "Linker", "fields": {"exits": [""]}}]})",
     R"(/components/0/fields/exits/0: no object at "": the path is empty)"},
    {"ComponentReferenceToObjectWithoutIt",
     R"({"components": [{"type": "Linker", "fields": {"head": "Body"}}], "children": [{"name": "Body"}]})",
     R"(/components/0/fields/head: "Body" has no Head component)"},
    {"BaseTypeReferenceToObjectWithoutIt", R"({"components": [{"type": "Linker", "fields": {"part": "."}}]})",
     R"(/components/0/fields/part: "." has no content_test::Part component)"},
    {"MethodOfMissingComponent",
     R"({"components": [{"type": "Linker", "fields": {"onTap": {"object": ".", "component": "Head", "method": "Nod"}}}]})",
     R"(/components/0/fields/onTap/component: "." has no Head component)"},
    {"UnknownMethod",
     R"({"components": [{"type": "Head"}, {"type": "Linker", "fields":
        {"handlers": [{"object": ".", "component": "Head", "method": "Shake"}]}}]})",
     R"(/components/1/fields/handlers/0/method: Head has no method "Shake")"},
    {"ArgumentForAMethodWithout",
     R"({"components": [{"type": "Head"}, {"type": "Linker", "fields":
        {"onTap": {"object": ".", "component": "Head", "method": "Nod", "argument": true}}}]})",
     "/components/1/fields/onTap/argument: Head.Nod takes no argument"},
    {"MissingArgument",
     R"({"components": [{"type": "Head"}, {"type": "Linker", "fields":
        {"onTap": {"object": ".", "component": "Head", "method": "Turn"}}}]})",
     R"(/components/1/fields/onTap/method: Head.Turn needs an "argument")"},
    {"ArgumentOfTheWrongKind",
     R"({"components": [{"type": "Head"}, {"type": "Linker", "fields":
        {"onTap": {"object": ".", "component": "Head", "method": "Tilt", "argument": "left"}}}]})",
     R"(/components/1/fields/onTap/argument: expected true or false, got "left")"},
    {"UnknownKeyInInstanceNode", R"({"children": [{"template": "Bee", "components": []}]})",
     R"(/children/0/components: unknown key "components")"},
    {"OverrideOfNothing", R"({"children": [{"template": "Bee", "overrides": {"Wngs": {}}}]})",
     R"(/children/0/overrides/Wngs: "Wngs" is no component type, nor an object of "Bee": "Bee" has no child "Wngs")"},
    {"OverrideOfAbsentComponent",
     R"({"children": [{"template": "Bee", "overrides": {"Head": {"size": 1}}}]})",
     R"(/children/0/overrides/Head: "Bee" of "Bee" has no Head component)"},
    {"OverrideOfUnknownField",
     R"({"children": [{"template": "Bee", "overrides": {"Wing/Part": {"Mover": {"sped": 1}}}}]})",
     R"(/children/0/overrides/Wing~1Part/Mover/sped: Mover has no field "sped")"},
    {"OverridePathIsCheckedInTheOuterTemplate",
     R"({"children": [{"template": "Bee", "overrides": {"Linker": {"target": "Wing"}}}]})",
     R"(/children/0/overrides/Linker/target: no object at "Wing": "level" has no child "Wing")"},
    {"NameTaken", R"({"name": "Bee"})", R"(/name: a template named "Bee" is already loaded from Bee.json)"},
    {"FaultAfterNamingNewLayers",
     R"({"layer": "ContentTestGhosts", "components": [{"type": "Mover", "fields": {"hits": ["ContentTestWalls"], "sped": 1}}]})",
     R"(/components/0/fields/sped: Mover has no field "sped")"},
};

// Takes a copy of the name in every layer slot, for comparison before and after a load. Layers is
// reached through static functions and not through the library, so names added by a refused load
// would not go away with the fixture.
std::vector<std::string> LayerNames() {
  std::vector<std::string> names;
  for (int layer = 0; layer < Layers::kCount; ++layer) names.push_back(Layers::LayerToName(layer));
  return names;
}

class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadContentTest, NamesFileAndPathAndChangesNothing) {
  // The override cases depend on this shape: Bee has a Mover and a Linker but no Head, and a
  // second Mover sits at Wing/Part. In an error path that key reads Wing~1Part, since JSON Pointer
  // writes a slash inside a key as ~1.
  Load("Bee", R"({"components": [{"type": "Mover"}, {"type": "Linker"}],
                 "children": [{"name": "Wing", "children": [{"name": "Part", "components": [{"type": "Mover"}]}]}]})");
  // Taken after Bee is in and before the faulty load, so a difference later can only stem from the
  // latter.
  const std::vector<std::string> layers = LayerNames();
  // For MissingInstancedTemplate this looks for: level.json: /children/0/template: no template
  // named "Wasp". Text may follow the expected part, which lets a case such as NameWithSlash give
  // only the beginning of its message.
  EXPECT_THAT(LoadError(library, GetParam().json, "level.json"),
              HasSubstr(std::string("level.json: ") + GetParam().message));
  EXPECT_THAT(library.names(), ElementsAre("Bee"));
  // Matters most for FaultAfterNamingNewLayers, where two new layer names come before the unknown
  // field in the text; neither may remain once the load is refused.
  EXPECT_EQ(LayerNames(), layers);
}

INSTANTIATE_TEST_SUITE_P(Content, BadContentTest, ::testing::ValuesIn(kBadContent),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContentTest, ATemplateInstancingItselfIsRefused) {
  EXPECT_THAT(LoadError(library, R"({"children": [{"template": "Loop"}]})", "Loop.json"),
              HasSubstr(R"(Loop.json: /children/0/template: "Loop" instances itself: Loop -> Loop)"));
  // The name must not stay behind half loaded, or a later template could refer to it.
  EXPECT_EQ(library.Find("Loop"), nullptr);
}

TEST_F(ContentTest, AFolderWithACycleLoadsNothingOfIt) {
  test_support::TempFolder folder;
  // Sound by itself and no part of the cycle, yet it must not be loaded either: a folder goes in
  // whole or not at all.
  folder.Write("fine.json", "{}");
  folder.Write("a.json", R"({"children": [{"template": "b"}]})");
  // The link back to a sits one level down, below Hop, so the search for cycles has to go through
  // nested children too. It closes the chain a -> b -> a, which is why the error names this file
  // and not a.json.
  folder.Write("sub/b.json", R"({"children": [{"name": "Hop", "children": [{"template": "a"}]}]})");
  try {
    library.LoadFolder(folder.path());
    FAIL() << "a cycle loaded";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr((folder.path() / "sub/b.json").string() +
                          R"(: /children/0/children/0/template: "a" instances itself: a -> b -> a)"));
  }
  EXPECT_TRUE(library.names().empty());
}

TEST_F(ContentTest, ALibraryOverAnotherMayShadowItsNamesButNeverItsOwn) {
  Load("Bee", R"({"children": [{"name": "Wing"}]})");
  Load("First", R"({"children": [{"template": "Bee"}]})");
  // Within one library a second template of the same name is refused, even if its content is
  // different.
  EXPECT_THAT(LoadError(library, "{}", "First.json"),
              HasSubstr(R"(a template named "First" is already loaded)"));

  // A level being edited is loaded over the game's content under its own name.
  TemplateLibrary edits(registry, library);
  test_support::TempFolder folder;
  folder.Write("First.json", R"({"children": [{"template": "Bee"}, {"template": "Bee"}]})");
  const Template& edited = edits.LoadFile(folder.path() / "First.json");
  // First now exists in both libraries and each returns its own, while Bee, which edits does not
  // hold, comes from the library beneath as the very same object.
  EXPECT_EQ(&edits.Get("First"), &edited);
  EXPECT_NE(&library.Get("First"), &edited);
  EXPECT_EQ(&edits.Get("Bee"), &library.Get("Bee"));
  // The edited First places two Bees and the one beneath it only one, so a count of 2 shows which
  // of them was instantiated.
  EXPECT_EQ(Instantiate(scene, edited).transform().childCount(), 2);
}

TEST_F(ContentTest, LoadsAFolderRecursivelyWhateverTheOrderOfItsFiles) {
  test_support::TempFolder folder;
  // Needs Bee in three ways: as an instance, as a template named by a field, and for the path
  // Bee/Wing. All three must work even if this file is visited before bee.json.
  folder.Write("levels/level_001.json", R"({"name": "First", "children": [{"template": "Bee"}],
      "components": [{"type": "Linker", "fields": {"spawn": "Bee", "target": "Bee/Wing"}}]})");
  folder.Write("prefabs/bee.json", R"({"name": "Bee", "children": [{"name": "Wing"}]})");
  // Would be malformed JSON if it were read, so the load succeeds only if files of other kinds are
  // passed over.
  folder.Write("prefabs/notes.txt", "not a template");
  library.LoadFolder(folder.path());
  // The names come from the "name" keys and not from the files, which are called level_001 and
  // bee.
  EXPECT_THAT(library.names(), ElementsAre("Bee", "First"));
  EXPECT_EQ(library.Get("First").file(), (folder.path() / "levels/level_001.json").string());

  Object& level = Instantiate(scene, library.Get("First"));
  // The handle must lead to the Wing created in this scene, below this level, not merely to some
  // object of that name.
  EXPECT_EQ(level.GetComponent<Linker>()->target.get(), &level.transform().Find("Bee/Wing")->object());
}

TEST_F(ContentTest, NamesWhatCannotBeFoundOrRead) {
  EXPECT_EQ(library.Find("Dog"), nullptr);
  EXPECT_THROW(
      {
        try {
          library.Get("Dog");
        } catch (const ContentError& error) {
          EXPECT_STREQ(error.what(), R"(no template named "Dog" is loaded)");
          // Thrown on so that the outer EXPECT_THROW still sees it; the inner handler is there
          // only to compare the text.
          throw;
        }
      },
      ContentError);
  EXPECT_THROW(library.LoadFolder("/no/such/inkwall/folder"), ContentError);
  try {
    library.LoadFile("/no/such/inkwall/dog.json");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr("/no/such/inkwall/dog.json: cannot be read"));
  }
}

// Truncated and garbled copies of a sound template either load or throw ContentError.
TEST_F(ContentTest, GarbledFilesOnlyEverThrowContentError) {
  // Uses many kinds of content at once (fields, references, a method binding, an instance with
  // overrides), so that damage can strike in many parts of the loader.
  const std::string sound = R"({"name": "Fuzz", "tag": "t", "layer": "Default", "active": true,
    "transform": {"position": [0, 1], "rotation": 5, "scale": [1, 1]},
    "components": [{"type": "Mover", "fields": {"speed": 2, "tint": "#ff0000", "mood": "Calm", "steps": [1]}},
                   {"type": "Linker", "fields": {"target": "Body", "head": "Body/Head", "spawn": "Bee",
                     "onTap": {"object": "Body/Head", "component": "Head", "method": "Nod"}}}],
    "children": [{"name": "Body", "children": [{"name": "Head", "components": [{"type": "Head"}]}]},
                 {"template": "Bee", "name": "B", "overrides": {"Mover": {"speed": 3}, "Wing": {"Mover": {}}}}]})";
  // Mostly characters that mean something in JSON, which damage structure and numbers more often
  // than random letters would. The last two are a control character and a byte that never occurs
  // in valid UTF-8.
  const std::string garbage = "{}[]\":,.0-/#eE\\ \x01\xff";
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(7);
  // Gives an index from 0 to n - 1, so pick(4) yields 0 to 3. It must not be called with 0,
  // because n - 1 would wrap around to the largest size_t.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  int refused = 0;
  for (int round = 0; round < 600; ++round) {
    std::string text = sound;
    switch (round % 3) {
      case 0:
        // Drops at least the last character, the brace that closes the template, so each of these
        // 200 rounds has to be refused.
        text.resize(pick(text.size()));
        break;
      case 1:
        // Makes one to four replacements. One may put back the character that was there, so a copy
        // can come out unchanged and load.
        for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits)
          text[pick(text.size())] = garbage[pick(garbage.size())];
        break;
      default:
        // Removes 1 to 12 characters; erase stops at the end of the text if fewer are left.
        text.erase(pick(text.size()), 1 + pick(12));
    }
    // A new library for each round, since a copy that loads would take the name Fuzz and have
    // later sound copies refused as duplicates.
    TemplateLibrary attempt(registry);
    // The sound text overrides a Mover on Bee and another on Wing, so both must exist. This load
    // stays outside the try block so that a failure here is not counted as a refusal.
    attempt.LoadText(
        R"({"components": [{"type": "Mover"}], "children": [{"name": "Wing", "components": [{"type": "Mover"}]}]})",
        "Bee.json");
    try {
      attempt.LoadText(text, "fuzz.json");
    } catch (const ContentError& error) {
      ++refused;
      EXPECT_THAT(error.what(), HasSubstr("fuzz.json: ")) << text;
      EXPECT_THAT(attempt.names(), ElementsAre("Bee"));
    } catch (const std::exception& error) {
      // Records the failure together with the text that caused it and goes on with the remaining
      // rounds.
      ADD_FAILURE() << "not a ContentError: " << error.what() << "\n" << text;
    }
  }
  // The 200 truncated copies alone do not reach this; over 100 of the other 400 must be refused as
  // well, which shows that the damage really does harm.
  EXPECT_GT(refused, 300);
}

}  // namespace
}  // namespace content_test
