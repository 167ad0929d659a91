// Reading sound recipes: layers with their defaults, tracks turned into one layer per note,
// and the refusals that name the file and the JSON path at fault.
#include "engine/audio/sound_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_error.h"

namespace engine {
namespace {

using nlohmann::json;

// A layer may leave out most fields, and the second and third layers show what stands in for them.
// The first sets every field this test reads back, its pan of -0.5 being legal only because the
// recipe is stereo.
TEST(SoundRecipe, ReadsLayersWithTheirDefaults) {
  const SoundRecipe recipe = ParseSoundRecipe(json::parse(R"({"seconds": 0.5, "stereo": true, "layers": [
      {"wave": "saw", "freq": 300, "freqEnd": 100, "volume": 0.8, "attack": 0.1, "decay": 0.2, "start": 0.05,
       "pan": -0.5, "vibratoRate": 8, "vibratoDepth": 0.1},
      {"freq": 440},
      {"wave": "noise"}]})"),
                                              "test.json");
  EXPECT_EQ(recipe.seconds, 0.5f);
  EXPECT_TRUE(recipe.stereo);
  // The size is asserted, not just expected, because the lines below index into the layers and
  // would read past the end if one were missing.
  ASSERT_EQ(recipe.layers.size(), 3u);
  const SoundLayer& saw = recipe.layers[0];
  EXPECT_EQ(saw.wave, Wave::Saw);
  EXPECT_EQ(saw.freq, 300);
  EXPECT_EQ(saw.freqEnd, 100);
  EXPECT_EQ(saw.volume, 0.8f);
  // The end is start plus attack plus decay: 0.05 + 0.1 + 0.2 = 0.35. The sum is made in floats,
  // so it gets a tolerance, while values copied straight from the JSON are compared exactly.
  EXPECT_NEAR(saw.end(), 0.35f, 1e-6);
  EXPECT_EQ(saw.pan, -0.5f);
  EXPECT_EQ(saw.vibratoRate, 8);
  EXPECT_EQ(saw.vibratoDepth, 0.1f);

  const SoundLayer& plain = recipe.layers[1];
  EXPECT_EQ(plain.wave, Wave::Sine);
  EXPECT_EQ(plain.freqEnd, 440) << "without freqEnd the pitch holds";
  EXPECT_EQ(plain.start, 0);
  // 22050 is half of the 44100 frames a second that the synthesizer makes, and also the highest
  // freq a layer may ask for. Only the noise wave gets this default: a sine without freq is
  // refused, as the case LayerWithoutFreq shows.
  EXPECT_EQ(recipe.layers[2].freq, 22050) << "noise without freq is white";
}

// At 120 beats a minute a beat lasts 0.5 s, so the notes and the rest take 0.5, 0.25, 0.25 and
// 0.005 s. One pass is therefore 1.005 s long, and the second pass begins that much after the
// first.
TEST(SoundRecipe, ATrackIsOneLayerPerNoteAtItsTempo) {
  const SoundRecipe recipe = ParseSoundRecipe(json::parse(R"({"tracks": [
      {"wave": "square", "tempo": 120, "volume": 0.3, "attack": 0.01, "decay": 0.1, "start": 1, "repeat": 2,
       "notes": [["A4", 1], ["-", 0.5], ["C#5", 0.5], ["Bb3", 0.01]]}]})"),
                                              "test.json");
  ASSERT_EQ(recipe.layers.size(), 6u) << "three notes (the rest is silence), twice";
  // The first pass starts at 1; C#5 follows the note and the rest at 1 + 0.5 + 0.25 = 1.75, and
  // Bb3 at 2. Adding 1.005 to each gives the last three. A rest makes no layer but still moves the
  // notes after it.
  const float starts[] = {1, 1.75f, 2, 2.005f, 2.755f, 3.005f};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(recipe.layers[i].start, starts[i], 1e-5) << i;
  // Pitches are in equal temperament around A4 = 440 Hz. C#5 is 4 semitones up, 440 · 2^(4/12) =
  // 554.365, and Bb3 is 11 down, 440 · 2^(-11/12) = 233.082, which also covers a sharp, a flat and
  // a change of octave.
  EXPECT_NEAR(recipe.layers[0].freq, 440, 1e-3);
  EXPECT_NEAR(recipe.layers[1].freq, 554.365f, 1e-2);
  EXPECT_NEAR(recipe.layers[2].freq, 233.082f, 1e-2);
  EXPECT_EQ(recipe.layers[0].wave, Wave::Square);
  EXPECT_EQ(recipe.layers[0].volume, 0.3f);
  // 1 + 0.01 + 0.1 = 1.11, well before the note's beat is over at 1.5: a long note doesn't stretch
  // its envelope.
  EXPECT_NEAR(recipe.layers[0].end(), 1.11f, 1e-5) << "a note decays over the track's decay";
  // Bb3 lasts only 0.005 s but its envelope would take 0.11 s, so the envelope has to fit the note
  // and not run on to 2.11.
  EXPECT_NEAR(recipe.layers[2].end(), 2.005f, 1e-5)
      << "a note shorter than its envelope is silent by its end";
  // The start of 1 plus two passes of 1.005 s gives 3.01.
  EXPECT_NEAR(recipe.length(), 3.01f, 1e-5) << "without seconds the clip lasts until the last note ends";

  // No tempo is written here, and four beats lasting 2 s show that the default is 120 beats a
  // minute. The only note is over by 0.5 s, so a length taken from the layers alone would cut the
  // rest off and a repeated tune would come in early.
  const SoundRecipe loop =
      ParseSoundRecipe(json::parse(R"({"tracks": [{"notes": [["C5", 1], ["-", 3]]}]})"), "test.json");
  EXPECT_NEAR(loop.length(), 2, 1e-6) << "a closing rest belongs to the tune";
}

// A recipe needs either seconds or something that sounds. With seconds given, an empty list of
// layers is valid; without it, the case NothingThatSounds is refused.
TEST(SoundRecipe, SecondsAloneIsSilenceOfThatLength) {
  const SoundRecipe recipe = ParseSoundRecipe(json::parse(R"({"seconds": 0.08})"), "click.json");
  EXPECT_TRUE(recipe.layers.empty());
  EXPECT_EQ(recipe.length(), 0.08f);
}

struct BadRecipe {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  const char* recipe;
  // The JSON path of the faulty value, with array elements counted from 0.
  const char* path;
  // A phrase the message must contain somewhere after the path; the rest of its wording is left
  // free.
  const char* what;
  // GoogleTest finds this by argument-dependent lookup and prints the case by name. Without it a
  // failure would show the raw bytes of the struct.
  friend void PrintTo(const BadRecipe& bad, std::ostream* out) { *out << bad.name; }
};

class SoundRecipeRefuses : public testing::TestWithParam<BadRecipe> {};

// The recipe text must itself be well-formed JSON: a parse error from the JSON library isn't a
// ContentError, so it would escape the catch and fail the case.
TEST_P(SoundRecipeRefuses, NamingTheFileAndPath) {
  const BadRecipe& bad = GetParam();
  try {
    ParseSoundRecipe(json::parse(bad.recipe), "sounds/bad.json");
    FAIL() << "accepted " << bad.recipe;
  } catch (const ContentError& error) {
    // The colon after the path makes the match exact at its end, so an error reported at a deeper
    // path, such as /layers/0 where /layers is expected, doesn't pass.
    EXPECT_THAT(error.what(), testing::StartsWith(std::string("sounds/bad.json: ") + bad.path + ": "));
    EXPECT_THAT(error.what(), testing::HasSubstr(bad.what));
  }
}

// Limits on a sum are reported at the field that crosses them: a start of 59.9 is allowed by
// itself, but with a decay of 1 the layer ends past 60, so the error is at decay. In the same way
// an attack of 0 is legal until the decay is 0 too. UnknownWave puts a good layer first to prove
// that the index in the path is the faulty layer's.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundRecipeRefuses,
    testing::Values(
        BadRecipe{"NoSeconds", R"({})", "/seconds", "positive number of seconds"},
        BadRecipe{"ZeroSeconds", R"({"seconds": 0})", "/seconds", "above 0"},
        BadRecipe{"SecondsAsText", R"({"seconds": "1"})", "/seconds", "expected a number"},
        BadRecipe{"OverAMinute", R"({"seconds": 1000})", "/seconds", "up to 60"},
        BadRecipe{"UnknownField", R"({"seconds": 1, "sound": []})", "/sound", "unknown field"},
        BadRecipe{"StereoNotABool", R"({"seconds": 1, "stereo": 1})", "/stereo", "true or false"},
        BadRecipe{"LayersNotAnArray", R"({"layers": {}})", "/layers", "expected an array"},
        BadRecipe{"LayerNotAnObject", R"({"layers": [3]})", "/layers/0", "expected an object"},
        BadRecipe{"UnknownWave", R"({"layers": [{"freq": 440}, {"wave": "sin", "freq": 440}]})",
                  "/layers/1/wave", "one of sine"},
        BadRecipe{"LayerWithoutFreq", R"({"layers": [{"wave": "sine"}]})", "/layers/0/freq", "missing"},
        BadRecipe{"FreqAboveNyquist", R"({"layers": [{"freq": 30000}]})", "/layers/0/freq", "up to 22050"},
        BadRecipe{"ZeroFreqEnd", R"({"layers": [{"freq": 440, "freqEnd": 0}]})", "/layers/0/freqEnd",
                  "above 0"},
        BadRecipe{"VolumeAboveOne", R"({"layers": [{"freq": 440, "volume": 1.5}]})", "/layers/0/volume",
                  "from 0 to 1"},
        BadRecipe{"NegativeAttack", R"({"layers": [{"freq": 440, "attack": -0.1}]})", "/layers/0/attack",
                  "from 0 to 60"},
        BadRecipe{"EnvelopeOfNoTime", R"({"layers": [{"freq": 440, "attack": 0, "decay": 0}]})",
                  "/layers/0/decay", "no time"},
        BadRecipe{"LayerPastAMinute", R"({"layers": [{"freq": 440, "start": 59.9, "decay": 1}]})",
                  "/layers/0/decay", "past 60"},
        BadRecipe{"MisspeltLayerField", R"({"layers": [{"freq": 440, "frq": 1}]})", "/layers/0/frq",
                  "unknown field"},
        BadRecipe{"PanOfAMonoSound", R"({"layers": [{"freq": 440, "pan": 0.5}]})", "/layers/0/pan",
                  "only a stereo sound"},
        BadRecipe{"TrackWithoutNotes", R"({"tracks": [{"notes": []}]})", "/tracks/0/notes",
                  "at least one note"},
        BadRecipe{"ZeroTempo", R"({"tracks": [{"tempo": 0, "notes": [["C5", 1]]}]})", "/tracks/0/tempo",
                  "above 0"},
        BadRecipe{"FractionalRepeat", R"({"tracks": [{"repeat": 1.5, "notes": [["C5", 1]]}]})",
                  "/tracks/0/repeat", "whole number"},
        BadRecipe{"NoteNotAPair", R"({"tracks": [{"notes": [["C5", 1], "D5"]}]})", "/tracks/0/notes/1",
                  "expected [\""},
        BadRecipe{"UnknownNoteLetter", R"({"tracks": [{"notes": [["H5", 1]]}]})", "/tracks/0/notes/0/0",
                  "a note such as"},
        BadRecipe{"OctaveTooHigh", R"({"tracks": [{"notes": [["C9", 1]]}]})", "/tracks/0/notes/0/0",
                  "a note such as"},
        BadRecipe{"NoteWithoutOctave", R"({"tracks": [{"notes": [["C#", 1]]}]})", "/tracks/0/notes/0/0",
                  "a note such as"},
        BadRecipe{"ZeroBeats", R"({"tracks": [{"notes": [["C5", 0]]}]})", "/tracks/0/notes/0/1",
                  "beats above 0"},
        BadRecipe{"TrackPastAMinute", R"({"tracks": [{"tempo": 1, "notes": [["C5", 61]]}]})",
                  "/tracks/0/notes", "past 60"},
        BadRecipe{"NothingThatSounds", R"({"layers": []})", "/seconds", "layers or tracks that sound"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
