// Synthesis: the clip's samples and length, each wave at its pitch, glides, envelopes
// that start and end in silence, placement in time and between the speakers, clipping.
#include "engine/audio/sound_synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
namespace {

// Goes through the real parser, so a recipe here can leave fields out and get the same defaults as
// a content file. A refused recipe throws and fails the test that wrote it.
AudioClip Synthesize(const char* recipe) {
  return SynthesizeSound("test", ParseSoundRecipe(nlohmann::json::parse(recipe), "test.json"));
}

// Sign changes of one channel between sample `from` and `to` (frames).
int ZeroCrossings(const AudioClip& clip, size_t from, size_t to, int channel = 0) {
  int crossings = 0;
  // Starts one past `from` because each step compares a frame with the one before it. Channels are
  // interleaved, so a frame's sample is at frame · channels + channel.
  for (size_t i = from + 1; i < to; ++i) {
    const int16_t before = clip.samples[(i - 1) * clip.channels + channel];
    const int16_t now = clip.samples[i * clip.channels + channel];
    // Zero counts as positive, so a silent stretch has no crossings, and a wave passing through an
    // exact 0 is counted once, not twice.
    crossings += (before < 0) != (now < 0);
  }
  return crossings;
}

// The range is in frames and leaves out `to`. Samples are widened to int before abs, so -32768
// gives 32768, which an int16_t couldn't hold.
int Peak(const AudioClip& clip, size_t from, size_t to, int channel = 0) {
  int peak = 0;
  for (size_t i = from; i < to; ++i)
    peak = std::max(peak, std::abs(int(clip.samples[i * clip.channels + channel])));
  return peak;
}

// At 44100 frames a second, 0.25 s makes 11025 samples. In stereo the 0.1 s of attack and 0.4 s of
// decay make 22050 frames, each holding two samples, while the length in seconds still counts
// frames.
TEST(SoundSynthesizer, TheLengthComesFromTheSamples) {
  const AudioClip mono = Synthesize(R"({"seconds": 0.25})");
  EXPECT_EQ(mono.name, "test");
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.samples.size(), 11025u);
  EXPECT_FLOAT_EQ(mono.length, 0.25f);
  EXPECT_EQ(Peak(mono, 0, 11025), 0) << "seconds alone are silence";

  const AudioClip stereo =
      Synthesize(R"({"stereo": true, "layers": [{"freq": 440, "attack": 0.1, "decay": 0.4}]})");
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.samples.size(), 2u * 22050);
  EXPECT_FLOAT_EQ(stereo.length, 0.5f) << "without seconds, until the layer is silent";
}

struct WaveCase {
  // Pasted into the recipe and also used as the test's name, so it has to be a wave the parser
  // knows.
  const char* wave;
  friend void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.wave; }
};

class SoundSynthesizerWave : public testing::TestWithParam<WaveCase> {};

// A 440 Hz wave crosses zero 880 times a second whatever its shape, and a volume of 0.5
// peaks at half of full scale (where the envelope is at its top).
TEST_P(SoundSynthesizerWave, SoundsAtItsPitchAndVolume) {
  const std::string recipe = std::string(R"({"layers": [{"wave": ")") + GetParam().wave +
                             R"(", "freq": 440, "volume": 0.5, "attack": 0.5, "decay": 0.5}]})";
  const AudioClip clip = Synthesize(recipe.c_str());
  // Attack and decay add up to exactly one second, so the crossings counted over the whole clip
  // are crossings per second.
  ASSERT_EQ(clip.samples.size(), 44100u);
  EXPECT_NEAR(ZeroCrossings(clip, 0, 44100), 880, 2);
  // The envelope is at its top for only an instant, and a crest of the wave needn't fall right
  // there, hence the 2 percent of slack.
  EXPECT_NEAR(Peak(clip, 0, 44100), 0.5 * 32767, 0.5 * 32767 * 0.02);
}

// Noise is left out because it has no pitch to count; NoiseIsTheSameEveryTime covers it.
INSTANTIATE_TEST_SUITE_P(Cases, SoundSynthesizerWave,
                         testing::Values(WaveCase{"sine"}, WaveCase{"square"}, WaveCase{"triangle"},
                                         WaveCase{"saw"}),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                           return std::string(info.param.wave);
                         });

TEST(SoundSynthesizer, APitchGlidesFromFreqToFreqEnd) {
  const AudioClip clip =
      Synthesize(R"({"layers": [{"freq": 220, "freqEnd": 880, "attack": 0.5, "decay": 0.5}]})");
  // Exponential: 220 · 4^t Hz, so the first tenth sounds near 230 Hz, the middle one at
  // 440 Hz and the ninth near 715 Hz (the last is too faint to count its crossings).
  EXPECT_NEAR(ZeroCrossings(clip, 0, 4410), 2 * 22.8, 2);
  // The tenth of a second around the middle holds 44 cycles at 440 Hz, with two crossings each. A
  // glide in a straight line would be at 550 Hz here and give about 110 crossings, far outside the
  // tolerance.
  EXPECT_NEAR(ZeroCrossings(clip, 19845, 24255), 2 * 44, 2);
  EXPECT_NEAR(ZeroCrossings(clip, 35280, 39690), 2 * 71.6, 2);
}

TEST(SoundSynthesizer, AToneStartsAndEndsInSilenceAndPeaksAtTheEndOfItsAttack) {
  const AudioClip clip = Synthesize(R"({"seconds": 0.5, "layers": [
      {"wave": "square", "freq": 300, "volume": 0.8, "attack": 0.05, "decay": 0.3, "start": 0.1}]})");
  // In frames at 44100 a second: 0.1 s is 4410, 0.05 s is 2205 and 0.3 s is 13230. The tone ends
  // at 19845 and the clip at 22050, which leaves a silent tail to check.
  const size_t start = 4410, attackEnd = start + 2205, end = start + 2205 + 13230;
  EXPECT_EQ(Peak(clip, 0, start), 0) << "nothing before its start";
  // A straight rise to 0.8 over 2205 frames would reach about 0.016 by frame 44, just inside the
  // bound.
  EXPECT_LT(Peak(clip, start, start + 44), 0.02 * 32767) << "the first millisecond rises from silence";
  EXPECT_GT(Peak(clip, attackEnd - 100, attackEnd + 100), 0.78 * 32767);
  EXPECT_LT(Peak(clip, end - 44, end), 0.001 * 32767) << "the last millisecond has fallen silent";
  EXPECT_EQ(Peak(clip, end, clip.samples.size()), 0);
}

// The three tones get 0.1 s each and don't overlap, so each window of 4410 frames hears a single
// pan: left, right, then centre.
TEST(SoundSynthesizer, PansBetweenTheSpeakers) {
  const AudioClip clip = Synthesize(R"({"seconds": 0.3, "stereo": true, "layers": [
      {"freq": 440, "volume": 0.5, "decay": 0.09, "pan": -1},
      {"freq": 440, "volume": 0.5, "decay": 0.09, "start": 0.1, "pan": 1},
      {"freq": 440, "volume": 0.5, "decay": 0.09, "start": 0.2}]})");
  // A little under the volume of 0.5, to allow for crests that miss the top of the envelope. It is
  // still high enough to fail a centred tone turned down to 0.707 of its volume on each side.
  const int full = 0.49 * 32767;
  EXPECT_GT(Peak(clip, 0, 4410, 0), full);
  EXPECT_EQ(Peak(clip, 0, 4410, 1), 0);
  EXPECT_EQ(Peak(clip, 4410, 8820, 0), 0);
  EXPECT_GT(Peak(clip, 4410, 8820, 1), full);
  EXPECT_GT(Peak(clip, 8820, 13230, 0), full);
  EXPECT_GT(Peak(clip, 8820, 13230, 1), full) << "centred is full on both sides";
}

// Two equal squares in step add up to nearly twice full scale. A cycle at 100 Hz is 441 frames, so
// frame 10 is in the high half and frame 250 in the low one. An attack of 0 makes them loud from
// the start, and the floor is -32767, the mirror of the top.
TEST(SoundSynthesizer, ALoudMixClipsAtFullScaleInsteadOfWrappingAround) {
  const AudioClip clip = Synthesize(R"({"layers": [
      {"wave": "square", "freq": 100, "volume": 1, "attack": 0, "decay": 0.1},
      {"wave": "square", "freq": 100, "volume": 1, "attack": 0, "decay": 0.1}]})");
  EXPECT_EQ(clip.samples[10], 32767);
  EXPECT_EQ(clip.samples[250], -32767);
}

// The random values must start over for each clip: state carried from one call to the next would
// make the two sets of samples differ.
TEST(SoundSynthesizer, NoiseIsTheSameEveryTime) {
  const char* recipe = R"({"layers": [{"wave": "noise", "volume": 0.5, "decay": 0.2}]})";
  const AudioClip first = Synthesize(recipe);
  EXPECT_EQ(first.samples, Synthesize(recipe).samples);
  EXPECT_GT(Peak(first, 0, 2000), 0.3 * 32767);
  // A new value every other sample gives about 1000 values in 2000 frames. Each has an even chance
  // of changing the sign, so around 500 crossings are expected and 400 leaves room for luck.
  EXPECT_GT(ZeroCrossings(first, 0, 2000), 400) << "white noise takes a new value every other sample";
}

}  // namespace
}  // namespace engine
