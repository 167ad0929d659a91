// The game's own recipes under content/sounds: every sound the game plays is there, each
// is audible without clipping, and the music tracks loop without a click. A folder with a
// bad recipe is refused whole.
#include "engine/audio/sound_recipes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/content/content_error.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

int Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

// The loudest sample of the first or last `frames` frames.
int EdgePeak(const AudioClip& clip, size_t frames, bool atEnd) {
  const size_t count = frames * clip.channels;
  const auto& samples = clip.Samples();
  const auto from = atEnd ? samples.end() - count : samples.begin();
  int peak = 0;
  std::for_each(from, from + count, [&](int16_t sample) { peak = std::max(peak, std::abs(int(sample))); });
  return peak;
}

class ContentSounds : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The samples made here are kept in a cache of the test's own, not the user's.
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    LoadSoundRecipes(std::filesystem::path(INKWALL_SOURCE_DIR) / "content/sounds");
  }
  static inline test_support::TempFolder cache;
};

TEST_F(ContentSounds, EverySoundIsAudibleAndUnclipped) {
  for (const char* name : {"click", "draw", "buzz", "sting", "sting_dog", "dog_hit", "tick", "lose_star",
                           "star", "coin", "show_button", "win", "lose", "explosion", "ice", "random_skin",
                           "get_items", "home_music", "game_music"}) {
    SCOPED_TRACE(name);
    const auto clip = AudioClips::Find(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->Samples().empty());
    EXPECT_GT(Peak(*clip), 0.15 * 32767);
    EXPECT_LT(Peak(*clip), 32767) << "a sample at full scale means the mix clipped";
  }
}

TEST_F(ContentSounds, MusicLoopsFromSilenceToSilence) {
  for (const char* name : {"home_music", "game_music"}) {
    SCOPED_TRACE(name);
    const auto clip = AudioClips::Find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, 12, 1e-3) << "eight bars at 160 beats a minute";
    EXPECT_EQ(clip->channels, 2);
    const size_t millisecond = AudioClip::kSampleRate / 1000;
    EXPECT_LT(EdgePeak(*clip, 1, false), 0.001 * 32767);
    EXPECT_LT(EdgePeak(*clip, millisecond, true), 0.001 * 32767);
  }
}

struct BadFolder {
  const char* what;
  // Good recipes around a bad one: none of their clips may be added when it is refused,
  // whichever comes first.
  std::vector<std::pair<std::string, std::string>> files;
  std::string faulty;   // the file the error names
  std::string message;  // what follows "<faulty>: "
  friend void PrintTo(const BadFolder& c, std::ostream* out) { *out << c.what; }
};

const BadFolder kBadFolders[] = {
    {"BadRecipe",
     {{"a_unloaded_by_bad_recipe.json", R"({"seconds": 0.1})"},
      {"pop.json", R"({"layers": [{"wave": "sine", "freq": -3}]})"},
      {"z_unloaded_after_bad_recipe.json", R"({"seconds": 0.1})"}},
     "pop.json",
     "/layers/0/freq: expected a number above 0, up to 22050"},
    {"MalformedJson",
     {{"a/unloaded_by_malformed_json.json", R"({"seconds": 0.1})"}, {"pop.json", R"({"seconds": )"}},
     "pop.json",
     "malformed JSON at line 1, column 13"},
    {"NotAnObject",
     {{"a/unloaded_by_array.json", R"({"seconds": 0.1})"}, {"pop.json", "[1]"}},
     "pop.json",
     "/: expected an object"},
    {"SameNameInTwoFolders",
     {{"a/unloaded_by_duplicate.json", R"({"seconds": 0.1})"},
      {"a/pop.json", R"({"seconds": 0.1})"},
      {"b/pop.json", R"({"seconds": 0.2})"}},
     "b/pop.json",
     "a sound named \"pop\" is already loaded from "},
};

class SoundRecipesRefuse : public testing::TestWithParam<BadFolder> {};

TEST_P(SoundRecipesRefuse, NamingTheFileAndLoadingNothing) {
  const BadFolder& bad = GetParam();
  const test_support::TempFolder folder;
  for (const auto& [name, text] : bad.files) folder.Write(name, text);
  try {
    LoadSoundRecipes(folder.path());
    ADD_FAILURE() << "the bad folder was loaded";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(),
                testing::StartsWith((folder.path() / bad.faulty).string() + ": " + bad.message));
  }
  for (const auto& [name, text] : bad.files)
    EXPECT_EQ(AudioClips::Find(std::filesystem::path(name).stem().string()), nullptr)
        << name << " was loaded from a folder that was refused";
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundRecipesRefuse, testing::ValuesIn(kBadFolders),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
