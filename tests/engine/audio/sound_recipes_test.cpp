// The game's own recipes under content/sounds: every sound the game plays is there, each
// is audible without clipping, and the music tracks loop without a click.
#include "engine/audio/sound_recipes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clips.h"

namespace engine {
namespace {

int Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t sample : clip.samples) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

// The loudest sample of the first or last `frames` frames.
int EdgePeak(const AudioClip& clip, size_t frames, bool atEnd) {
  const size_t count = frames * clip.channels;
  const auto from = atEnd ? clip.samples.end() - count : clip.samples.begin();
  int peak = 0;
  std::for_each(from, from + count, [&](int16_t sample) { peak = std::max(peak, std::abs(int(sample))); });
  return peak;
}

class ContentSounds : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadSoundRecipes(std::filesystem::path(INKWALL_SOURCE_DIR) / "content/sounds");
  }
};

TEST_F(ContentSounds, EverySoundIsAudibleAndUnclipped) {
  for (const char* name : {"click", "draw", "buzz", "sting", "sting_dog", "dog_hit", "tick", "lose_star",
                           "star", "coin", "show_button", "win", "lose", "explosion", "ice", "random_skin",
                           "get_items", "home_music", "game_music"}) {
    SCOPED_TRACE(name);
    const auto clip = AudioClips::Find(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->samples.empty());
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

TEST(SoundRecipes, ABadRecipeIsRefusedWithItsFileAndPath) {
  const auto folder = std::filesystem::temp_directory_path() / "inkwall-sound-recipes-test";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "pop.json") << R"({"layers": [{"wave": "sine", "freq": -3}]})";
  try {
    LoadSoundRecipes(folder);
    ADD_FAILURE() << "the bad recipe was loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              (folder / "pop.json").string() + ": /layers/0/freq: expected a number above 0, up to 22050");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
