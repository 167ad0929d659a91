// Content written to hurt the loader (loops, deep nesting, instances that multiply, numbers
// past any range) is refused with its file and place, before it can use up the stack or
// the memory, and leaves the library as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/content/content_error.h"
#include "tests/engine/content/test_components.h"
#include "tests/support/temp_folder.h"

namespace content_test {
namespace {

using ::testing::HasSubstr;
using Files = std::map<std::string, std::string>;

// Lets a case describe megabytes of input by a short piece and a count; zero or fewer times gives
// an empty string.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// t0 ... t<count-1>, each made of the next as `link` writes it.
Files Chain(int count, const std::function<std::string(const std::string& next)>& link) {
  Files files;
  for (int i = 0; i + 1 < count; ++i)
    files["t" + std::to_string(i) + ".json"] = link("t" + std::to_string(i + 1));
  // The last template is empty, so each link names a file that exists and the chain never returns
  // on itself: what gets a long chain refused is its depth, not a missing name or a loop.
  files["t" + std::to_string(count - 1) + ".json"] = "{}";
  return files;
}

// A template of `width` instances of the one before, `levels` times over: width^levels objects.
Files FanOut(int width, int levels) {
  Files files{{"f0.json", "{}"}};
  // Each file holds only `width` instances, yet the objects multiply, and each template's own root
  // counts too. With a width of 10 the sizes run 1, 11, 111, 1111, 11111, so f4 is the first past
  // 10000. Its root and nine instances of f3 make exactly 10000, which is why the refusal names
  // /children/9, the tenth.
  for (int level = 1; level <= levels; ++level) {
    std::string children;
    for (int i = 0; i < width; ++i)
      children += std::string(i ? "," : "") + R"({"template": "f)" + std::to_string(level - 1) +
                  R"(", "name": "c)" + std::to_string(i) + "\"}";
    files["f" + std::to_string(level) + ".json"] = R"({"children": [)" + children + "]}";
  }
  return files;
}

// A thousand objects, and thirty templates of nine of it each: every template is within its
// bound, the load is not.
Files ManyLargeTemplates() {
  // 999 children and the root make the thousand objects of `big`.
  std::string objects;
  for (int i = 0; i < 999; ++i)
    objects += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) + "\"}";
  Files files{{"big.json", R"({"children": [)" + objects + "]}"}};
  std::string nine;
  for (int i = 0; i < 9; ++i)
    nine += std::string(i ? "," : "") + R"({"template": "big", "name": "b)" + std::to_string(i) + "\"}";
  // Each of these makes 1 + 9 * 1000 = 9001 objects. With the 1000 of `big`, 27 of them come to
  // 244027 and 28 to 253028, so the 28th, many127, passes the bound of 250000. Counting from 100
  // gives every name three digits, so that order by name is also order by number.
  for (int i = 0; i < 30; ++i)
    files["many" + std::to_string(100 + i) + ".json"] = R"({"children": [)" + nine + "]}";
  return files;
}

// One case: the files to write and the refusal they must meet. `what` becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct HostileContent {
  const char* what;
  // A function rather than the files themselves, so that the large texts are built only when their
  // case runs and are freed after it.
  std::function<Files()> files;
  const char* file;     // the file the refusal names
  const char* message;  // what follows "<file>: "
};

const HostileContent kHostileContent[] = {
    {"FieldNamingItsOwnTemplate",
     [] {
       return Files{{"level.json", R"({"components": [{"type": "Linker", "fields": {"spawn": "level"}}]})"}};
     },
     "level.json",
     R"(/components/0/fields/spawn: "level" leads back to the template this is written in: level -> level)"},
    {"FieldLeadingBackThroughAnInstance",
     [] {
       // The loop closes through two kinds of link: a instances b as a child, while b only refers
       // to a in a field. The error names the file of the link that closes the loop.
       return Files{{"a.json", R"({"children": [{"template": "b", "name": "B"}]})"},
                    {"b.json", R"({"components": [{"type": "Linker", "fields": {"spawn": "a"}}]})"}};
     },
     "b.json",
     R"(/components/0/fields/spawn: "a" leads back to the template this is written in: a -> b -> a)"},
    {"JsonNestedDeep",
     [] {
       // The 257th bracket is the first past the bound, hence column 257.
       return Files{{"deep.json", Repeat("[", 100'000) + Repeat("]", 100'000)}};
     },
     "deep.json", "nested more than 256 deep at line 1, column 257"},
    {"ObjectsNestedDeepInOneFile",
     [] {
       // The innermost object lies 65 levels below the root, one too many. Each level costs two
       // levels of JSON, an object and an array, so the text is 131 deep and stays under the JSON
       // bound of 256, leaving the object bound to refuse it.
       return Files{{"deep.json", Repeat(R"({"name": "n", "children": [)", 65) + "{}" + Repeat("]}", 65)}};
     },
     "deep.json", "/children/0/children/0: objects are nested more than 64 deep"},
    {"ObjectsNestedDeepThroughAChainOfInstances",
     [] {
       // Every file adds two levels, "a" and the instance in it. The root of t32 is thus 64 below
       // that of t0, still allowed, and its own "a" would be the 65th.
       return Chain(5'000, [](const std::string& next) {
         return R"({"children": [{"name": "a", "children": [{"template": ")" + next +
                R"(", "name": "n"}]}]})";
       });
     },
     "t32.json",
     "/children/0: objects are nested more than 64 deep, counted through the instances that lead here: "
     "t0 -> t1 -> t2 -> ... -> t30 -> t31 -> t32"},
    {"ALongChainOfInstances",
     [] {
       // One level a file here: t64 would lie 64 below t0, within the bound on objects, but it is
       // the 65th template in the chain, so the bound on templates refuses it first.
       return Chain(5'000, [](const std::string& next) {
         return R"({"children": [{"template": ")" + next + R"(", "name": "n"}]})";
       });
     },
     "t63.json",
     "/children/0/template: templates are instanced inside each other more than 64 deep: "
     "t0 -> t1 -> t2 -> ... -> t61 -> t62 -> t63 -> t64"},
    {"TemplatesInstancingEachOtherAtTheirTop",
     [] {
       // An instance at the top of a file adds no level of objects, so only the bound on templates
       // can stop this chain.
       return Chain(5'000, [](const std::string& next) { return R"({"template": ")" + next + R"("})"; });
     },
     "t63.json", "/template: templates are instanced inside each other more than 64 deep"},
    {"InstancesThatMultiply", [] { return FanOut(10, 8); }, "f4.json",
     "/children/9: f4 makes more than 10000 objects"},
    {"ALoadOfTooManyObjects", ManyLargeTemplates, "many127.json",
     "/: the templates of this load make more than 250000 objects in all"},
    {"NumberTooLargeForADouble",
     [] {
       // The line break in the text checks that lines are counted; column 20 is where the number
       // ends.
       return Files{{"huge.json", "{\"transform\":\n {\"position\": [1e999, 0]}}"}};
     },
     "huge.json", "number too large at line 2, column 20: 1e999"},
    {"PositionOutsideTheWorld",
     [] {
       // 1e30 fits a float, so it is the world's bound that refuses it and not the range of the
       // type.
       return Files{{"far.json", R"({"transform": {"position": [1e30, 0]}})"}};
     },
     "far.json",
     "/transform/position: expected [x, y] with each part between -10000 and 10000, got [1e+30,0]"},
    {"ScaleOutsideTheWorld",
     [] {
       return Files{{"big.json", R"({"children": [{"name": "A", "transform": {"scale": [3e38, 1]}}]})"}};
     },
     "big.json", "/children/0/transform/scale: expected [x, y] with each part between -10000 and 10000"},
    {"PointFieldOutsideTheWorld",
     [] {
       return Files{
           {"far.json", R"({"components": [{"type": "Mover", "fields": {"direction": [0, -1e5]}}]})"}};
     },
     "far.json", "/components/0/fields/direction: expected [x, y] with each part between -10000 and 10000"},
    {"HugeValueWhereAFlagGoes",
     [] {
       // About ten megabytes of value, of which the message may quote only the start.
       return Files{{"big.json", R"({"components": [{"type": "Mover", "fields": {"flying": [)" +
                                     Repeat("[0, \"" + Repeat("x", 1'000) + "\"],", 10'000) + "0]}}]}"}};
     },
     "big.json",
     R"(/components/0/fields/flying: expected true or false, got [[0,"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...)"},
    // Past a float's range a double would become infinite in the float it is stored in.
    {"FloatFieldPastAFloat",
     [] {
       return Files{{"fast.json", R"({"components": [{"type": "Mover", "fields": {"speed": 1e39}}]})"}};
     },
     "fast.json",
     "/components/0/fields/speed: expected a number from -3.40282e+38 to 3.40282e+38, got 1e+39"},
    {"RotationPastAFloat",
     [] {
       return Files{{"spun.json", R"({"transform": {"rotation": -1e300}})"}};
     },
     "spun.json", "/transform/rotation: expected a number from -3.40282e+38 to 3.40282e+38, got -1e+300"},
    // Keys, names and types of any length are shown cut and escaped.
    {"KeyOfTwoMegabytes",
     [] {
       // The key stands in both the path and the message, and must be cut in each.
       return Files{{"key.json", R"({")" + Repeat("k", 2'000'000) + R"(": 1})"}};
     },
     "key.json",
     "/kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...: unknown key "
     "\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
    {"TypeNameWithEscapesOfAMegabyte",
     [] {
       return Files{
           {"type.json", R"({"components": [{"type": "\u001b[31m)" + Repeat("T", 1'000'000) + R"("}]})"}};
     },
     "type.json",
     R"(/components/0/type: unknown component type "\x1b[31mTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT...")"},
    {"TemplateNameOfAMegabyte",
     [] {
       return Files{{"named.json",
                     R"({"children": [{"template": ")" + Repeat("t", 1'000'000) + R"(", "name": "c"}]})"}};
     },
     "named.json",
     R"(/children/0/template: no template named "tttttttttttttttttttttttttttttttttttttttt...")"},
    // A kind that costs more than an object is bounded like objects, through instances too.
    {"MoreOfABoundedKindThanItAllows",
     [] {
       // Each file keeps within the three that Swarm allows: `pair` has two and `swarms` writes
       // none itself. Two instances of `pair` make four.
       return Files{
           {"pair.json", R"({"components": [{"type": "Swarm"}, {"type": "Swarm"}]})"},
           {"swarms.json",
            R"({"children": [{"template": "pair", "name": "a"}, {"template": "pair", "name": "b"}]})"}};
     },
     "swarms.json", "/: swarms makes more than 3 Swarm components"},
};

class HostileContentTest : public ContentTest, public ::testing::WithParamInterface<HostileContent> {};

TEST_P(HostileContentTest, IsRefusedWithItsFileAndPlaceAndLoadsNothing) {
  test_support::TempFolder folder;
  for (const auto& [name, text] : GetParam().files()) folder.Write(name, text);
  try {
    library.LoadFolder(folder.path());
    // FAIL returns from the test without throwing, so the handler below doesn't see it.
    FAIL() << "loaded";
  } catch (const ContentError& error) {
    // File and message are looked for separately, so a case may give just the end of a long path
    // or the start of a long message.
    EXPECT_THAT(error.what(), HasSubstr((folder.path() / GetParam().file).string() + ": "));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    EXPECT_LT(std::string(error.what()).size(), 1'000u) << "a message shows a bounded part of the content";
  }
  // Many cases also hold templates that are good by themselves, such as f0 to f3 beside f4; none
  // of them may stay.
  EXPECT_TRUE(library.names().empty());
}

INSTANTIATE_TEST_SUITE_P(Content, HostileContentTest, ::testing::ValuesIn(kHostileContent),
                         [](const auto& info) { return std::string(info.param.what); });

// The other side of the bounds: a check that is too strict fails here.
TEST_F(ContentTest, ContentWithinTheBoundsLoads) {
  test_support::TempFolder folder;
  for (const auto& [name, text] : FanOut(10, 3)) folder.Write(name, text);
  for (const auto& [name, text] : Chain(40, [](const std::string& next) {
         return R"({"children": [{"template": ")" + next + R"(", "name": "n"}]})";
       }))
    folder.Write(name, text);
  // Both parts of the position lie exactly on the world's bound, which is still inside, and
  // `spawn` names a template that doesn't lead back.
  folder.Write("linked.json", R"({"components": [{"type": "Linker", "fields": {"spawn": "f3"}}],
                                 "transform": {"position": [-10000, 10000]}})");
  library.LoadFolder(folder.path());
  // 1 + 10 + 100 + 1000, the root included.
  EXPECT_EQ(library.Get("f3").outline().size(), 1'111);
  // Height counts the levels below the root, so forty templates in a chain give 39.
  EXPECT_EQ(library.Get("t0").outline().height(), 39);
}

TEST_F(ContentTest, AFolderNamedLikeATemplateIsRefused) {
  test_support::TempFolder folder;
  // Writing a file inside it is what makes level.json a folder.
  folder.Write("level.json/inside.txt", "");
  try {
    library.LoadFolder(folder.path());
    FAIL() << "loaded";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr((folder.path() / "level.json").string() + ": is a folder"));
  }
}

}  // namespace
}  // namespace content_test
