// Loaded sounds know their length at once and make their samples only when asked, the same
// samples the synthesiser gives, kept in the cache folder for the next run under a name
// that changes with the recipe; a damaged cache file is made again.
#include "engine/audio/sound_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_recipes.h"
#include "engine/audio/sound_synthesizer.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kRecipe = R"({"layers": [{"wave": "noise", "freq": 3000, "decay": 0.05}]})";

class SoundCacheTest : public testing::Test {
 protected:
  SoundCacheTest() { setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1); }
  ~SoundCacheTest() override { unsetenv("XDG_CACHE_HOME"); }

  std::filesystem::path SoundsFolder() const { return cacheHome.path() / "inkwall" / "sounds"; }
  static SoundRecipe Recipe() { return ParseSoundRecipe(nlohmann::json::parse(kRecipe), "puff.json"); }

  test_support::TempFolder cacheHome, content;
};

TEST_F(SoundCacheTest, ALoadedClipIsTimedAtOnceAndMadeOnlyWhenAskedAndThenKept) {
  content.Write("puff_lazy.json", kRecipe);
  LoadSoundRecipes(content.path());
  const auto clip = AudioClips::Find("puff_lazy");
  ASSERT_NE(clip, nullptr);
  const AudioClip made = SynthesizeSound("puff_lazy", Recipe());
  EXPECT_EQ(clip->length, made.length);
  ASSERT_NE(clip->source, nullptr);
  EXPECT_FALSE(clip->source->made());
  EXPECT_FALSE(std::filesystem::exists(cacheHome.path() / "inkwall"))
      << "nothing is cached before it is asked for";

  EXPECT_EQ(clip->Samples(), made.samples);
  ASSERT_TRUE(std::filesystem::is_directory(SoundsFolder()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SoundsFolder()), {}), 1);
}

TEST_F(SoundCacheTest, SamplesComeFromTheCacheWhileTheyFitTheRecipe) {
  const SoundCache cache(SoundsFolder());
  const std::string text = nlohmann::json::parse(kRecipe).dump();
  const auto synthesised = MakeSoundSamples("puff", Recipe(), text, &cache);
  const auto file = cache.FileOf("puff", text);
  ASSERT_TRUE(std::filesystem::exists(file));

  // What the file holds is what is played, as long as it is the length the recipe gives.
  std::vector<int16_t> marked = synthesised;
  marked[0] = 1234;
  cache.Write("puff", text, marked);
  EXPECT_EQ(MakeSoundSamples("puff", Recipe(), text, &cache)[0], 1234);

  std::ofstream(file, std::ios::binary | std::ios::trunc) << "cut short";
  EXPECT_EQ(MakeSoundSamples("puff", Recipe(), text, &cache), synthesised);
  EXPECT_EQ(std::filesystem::file_size(file), synthesised.size() * sizeof(int16_t)) << "made again and kept";

  EXPECT_NE(cache.FileOf("puff", text), cache.FileOf("puff", R"({"seconds":0.1})"))
      << "another recipe, another file";
}

}  // namespace
}  // namespace engine
