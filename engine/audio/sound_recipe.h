// What a sound is made of, as content writes it: timed tones (layers) and tunes (note
// tracks), read from a recipe's JSON and refused, with the JSON path, when malformed.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One tone: a wave gliding from `freq` to `freqEnd` (exponentially, as the ear hears
// pitch) while its loudness rises over `attack` and falls to silence over `decay`.
struct SoundLayer {
  Wave wave = Wave::Sine;
  float freq = 440;     // Hz; for noise, how many new random values a second
  float freqEnd = 440;  // Hz, reached when the tone falls silent
  float volume = 0.5f;  // 0..1
  float attack = 0.005f;
  float decay = 0.2f;
  float start = 0;         // seconds from the start of the clip
  float pan = 0;           // -1 left .. 1 right, for stereo sounds
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // fraction of the frequency the vibrato swings by

  float end() const { return start + attack + decay; }
};

// A recipe read: a note track becomes one layer per note, so that the synthesiser only
// knows layers.
struct SoundRecipe {
  float seconds = 0;  // 0: as long as its layers last
  bool stereo = false;
  std::vector<SoundLayer> layers;
  // Where the last note track ends, its closing rests included: a loop lasts its bars.
  float tracksEnd = 0;

  // Seconds the clip lasts: `seconds` when given, else until its last layer is silent or
  // its last track has ended.
  float length() const;
};

// Reads a recipe; throws ContentError "<file>: <JSON path>: <what is wrong>".
SoundRecipe ParseSoundRecipe(const nlohmann::json& recipe, const std::string& file);

}  // namespace engine
