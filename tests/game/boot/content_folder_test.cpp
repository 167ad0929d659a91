// Where the program finds its content by itself: through the build's marker beside it, else
// share/inkwall beside its folder; when neither is a folder, the reason names both places.
#include "game/boot/content_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  const char* program;  // in the temp folder
  const char* marker;   // the marker's text beside the program; nullptr: no marker
  const char* expected;
  friend void PrintTo(const Layout& c, std::ostream* out) { *out << c.name; }
};

class ContentFolderFinds : public testing::TestWithParam<Layout> {};

TEST_P(ContentFolderFinds, TheFolderItsLayoutNames) {
  const test_support::TempFolder root;
  for (const char* folder : {"prefix/share/inkwall", "source/content", "build/share/inkwall"})
    fs::create_directories(root.path() / folder);
  const fs::path program = root.Write(GetParam().program, "");
  if (GetParam().marker) {
    const std::string text = std::string(GetParam().marker) == "@source"
                                 ? (root.path() / "source/content").string() + "\n"
                                 : GetParam().marker;
    root.Write(program.parent_path().lexically_relative(root.path()) / ContentFolder::kBuildMarker, text);
  }
  const auto found = ContentFolder::Find(program, "../share/inkwall");
  ASSERT_TRUE(found) << found.reason();
  EXPECT_EQ(*found, root.path() / GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ContentFolderFinds,
    testing::Values(Layout{"Installed", "prefix/bin/inkwall", nullptr, "prefix/share/inkwall"},
                    // The marker wins even where an installed layout would also fit.
                    Layout{"BuildFolder", "build/bin/inkwall", "@source", "source/content"},
                    Layout{"MarkerRelativeToItsFolder", "build/inkwall", "../source/content",
                           "source/content"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentFolder, NamesEveryPlaceItLookedWhenNoneIsAFolder) {
  const test_support::TempFolder root;
  const fs::path program = root.Write("build/inkwall", "");
  EXPECT_EQ(ContentFolder::Find(program, "../share/inkwall").reason(),
            "cannot find the game's content: " + (root.path() / "share/inkwall").string() +
                " is no folder (use --content DIR)");

  const fs::path marker = root.Write("build/" + std::string(ContentFolder::kBuildMarker), "/moved/content\n");
  EXPECT_EQ(ContentFolder::Find(program, "../share/inkwall").reason(),
            "cannot find the game's content: neither /moved/content (named by " + marker.string() + ") nor " +
                (root.path() / "share/inkwall").string() + " is a folder (use --content DIR)");
}

}  // namespace
}  // namespace inkwall
