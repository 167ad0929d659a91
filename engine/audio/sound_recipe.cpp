/*
 * Turns a recipe's JSON into a SoundRecipe, or throws at the first value it refuses.
 * ParseSoundRecipe wraps the root object in Fields and does the same for each entry of "layers"
 * and "tracks", extending the path as it goes down. ReadLayer adds one layer, ReadTrack adds one
 * for each sounding note, and both take what they have in common from ReadVoice. "stereo" has to
 * be read before either, since it decides whether a pan is allowed.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/content/content_error.h"

namespace engine {
namespace {

// Beyond this a recipe is surely a typo, and its samples would take megabytes.
constexpr float kMaxSeconds = 60;
// Highest frequency a recipe may ask for, and the rate noise gets when it names none.
constexpr float kNyquist = 22050;

using Json = nlohmann::json;

// One JSON object of the recipe and where it is, so that every refusal names the file and
// the path of the value at fault.
class Fields {
 public:
  // Keeps references to the object and the file name, so both must outlive it. The root's path is
  // empty, which makes its keys read "/layers" and so on.
  Fields(const Json& object, std::string path, const std::string& file)
      : object_(object), path_(std::move(path)), file_(file) {
    if (!object_.is_object()) Fail(path_, "expected an object");
  }

  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw ContentError(file_, path, what);
  }

  std::string PathOf(std::string_view key) const { return path_ + "/" + std::string(key); }

  // Refuses keys this object does not have, which are most often misspelt ones.
  void AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object_.items())
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(PathOf(key), "unknown field");
  }

  // A key written as null counts as present, so the readers below refuse it instead of falling
  // back to the default.
  const Json* Find(std::string_view key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  // The number at `key` within [min, max], or `fallback` when absent.
  float Number(std::string_view key, float fallback, float min, float max) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    // The range is tested on the double, before narrowing, so a value too big for a float is
    // refused and not converted.
    if (!InRange(*value, min, max))
      Fail(PathOf(key), "expected a number from " + Format(min) + " to " + Format(max));
    return value->get<float>();
  }

  // As Number from 0, but the value must be above 0.
  float Positive(std::string_view key, float fallback, float max) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (!InRange(*value, 0, max) || value->get<double>() <= 0)
      Fail(PathOf(key), "expected a number above 0, up to " + Format(max));
    return value->get<float>();
  }

  bool Flag(std::string_view key) const {
    const Json* value = Find(key);
    if (value && !value->is_boolean()) Fail(PathOf(key), "expected true or false");
    return value && value->get<bool>();
  }

  Wave WaveAt(std::string_view key) const {
    static constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{{"sine", Wave::Sine},
                                                                              {"square", Wave::Square},
                                                                              {"triangle", Wave::Triangle},
                                                                              {"saw", Wave::Saw},
                                                                              {"noise", Wave::Noise}}};
    const Json* value = Find(key);
    if (!value) return Wave::Sine;
    for (const auto& [name, wave] : kWaves)
      if (value->is_string() && value->get<std::string>() == name) return wave;
    Fail(PathOf(key), "expected one of sine, square, triangle, saw, noise");
  }

  const Json* ArrayAt(std::string_view key) const {
    const Json* value = Find(key);
    if (value && !value->is_array()) Fail(PathOf(key), "expected an array");
    return value;
  }

 private:
  // The is_number test comes first because get<double> throws the library's own error on a string
  // or an object, without our file and path.
  static bool InRange(const Json& value, float min, float max) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= min &&
           value.get<double>() <= max;
  }

  // std::to_string writes six decimals, so the zeros stripped are those after the point: 0.5 gives
  // "0.500000", then "0.5"; 100 gives "100.000000", then "100.", then "100".
  static std::string Format(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const Json& object_;
  std::string path_;
  const std::string& file_;
};

// "A4" is 440 Hz; a sharp (#) or flat (b) follows the letter, the octave comes last.
std::optional<float> NoteFrequency(std::string_view name) {
  // Semitones above C, not above A, because the octave number goes up at C.
  static constexpr std::array<int, 7> kSemitoneOfLetter{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    ++semitone, ++at;
  else if (name[at] == 'b')
    --semitone, ++at;
  // The length is compared first, so that "A#", which has no octave, is refused before a character
  // past its end is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  // C5 gives 12 * 6 + 0 = 72, three semitones above A4's 69, so about 523.25 Hz. Bb3 gives 12 * 4
  // + 10 = 58, about 233.08 Hz.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// Start, attack and decay may each be up to 60 seconds, so their sum needs its own check: a start
// of 59.9 with the default attack and decay ends at 60.105 and is refused.
void CheckEnd(const Fields& fields, const std::string& path, float end) {
  if (end > kMaxSeconds) fields.Fail(path, "sounds past " + std::to_string(int(kMaxSeconds)) + " seconds");
}

// What layers and tracks share: the wave, its loudness and where it sits.
SoundLayer ReadVoice(const Fields& fields, bool stereo) {
  SoundLayer voice;
  // Volume and attack default to the values in SoundLayer. The frequency and decay are left for
  // the caller to set.
  voice.wave = fields.WaveAt("wave");
  voice.volume = fields.Number("volume", voice.volume, 0, 1);
  voice.attack = fields.Number("attack", voice.attack, 0, kMaxSeconds);
  voice.start = fields.Number("start", 0, 0, kMaxSeconds);
  voice.pan = fields.Number("pan", 0, -1, 1);
  if (!stereo && voice.pan != 0) fields.Fail(fields.PathOf("pan"), "only a stereo sound pans");
  voice.vibratoRate = fields.Number("vibratoRate", 0, 0, 100);
  voice.vibratoDepth = fields.Number("vibratoDepth", 0, 0, 1);
  return voice;
}

SoundLayer ReadLayer(const Fields& fields, bool stereo) {
  fields.AllowOnly({"wave", "freq", "freqEnd", "volume", "attack", "decay", "start", "pan", "vibratoRate",
                    "vibratoDepth"});
  SoundLayer layer = ReadVoice(fields, stereo);
  // Doubles as a marker: 0 means a tone, which must name its frequency, while noise may leave it
  // out.
  const float noiseRate = layer.wave == Wave::Noise ? kNyquist : 0;
  if (!fields.Find("freq") && !noiseRate)
    fields.Fail(fields.PathOf("freq"), "missing: the tone's frequency in Hz");
  // Neither frequency may be 0, as the synthesiser divides freqEnd by freq to get the glide.
  // Without freqEnd the pitch stays level.
  layer.freq = fields.Positive("freq", noiseRate, kNyquist);
  layer.freqEnd = fields.Positive("freqEnd", layer.freq, kNyquist);
  layer.decay = fields.Number("decay", layer.decay, 0, kMaxSeconds);
  if (layer.attack + layer.decay <= 0)
    fields.Fail(fields.PathOf("decay"), "the tone lasts no time: attack + decay is 0");
  CheckEnd(fields, fields.PathOf("decay"), layer.end());
  return layer;
}

// A tune: notes one after another at a tempo, each a layer that falls silent by its end
// (or sooner, when `decay` is shorter), so that a tune ends, and loops, without a click.
// Returns where the track ends.
float ReadTrack(const Fields& fields, bool stereo, std::vector<SoundLayer>& layers) {
  fields.AllowOnly({"wave", "tempo", "volume", "attack", "decay", "start", "pan", "vibratoRate",
                    "vibratoDepth", "repeat", "notes"});
  const SoundLayer voice = ReadVoice(fields, stereo);
  // Seconds a beat: at the default tempo of 120 it is 0.5, so ["C5", 0.5] lasts 0.25 seconds.
  const float beat = 60 / fields.Positive("tempo", 120, 1000);
  // The default is longer than any note that fits in a clip, so the note's own length limits it
  // below.
  const float decay = fields.Number("decay", kMaxSeconds, 0, kMaxSeconds);
  const float repeat = fields.Number("repeat", 1, 1, 256);
  if (repeat != std::floor(repeat)) fields.Fail(fields.PathOf("repeat"), "expected a whole number of times");
  const Json* notes = fields.ArrayAt("notes");
  if (!notes || notes->empty()) fields.Fail(fields.PathOf("notes"), "expected at least one note");

  // The notes are checked once here, then replayed for each repeat.
  std::vector<std::pair<std::optional<float>, float>> tune;  // frequency (none: a rest), seconds
  for (size_t i = 0; i < notes->size(); ++i) {
    const Json& note = (*notes)[i];
    const std::string path = fields.PathOf("notes") + "/" + std::to_string(i);
    if (!note.is_array() || note.size() != 2 || !note[0].is_string() || !note[1].is_number())
      fields.Fail(path, "expected [\"<note>\", <beats>], e.g. [\"C5\", 0.5]");
    const std::string name = note[0].get<std::string>();
    const std::optional<float> freq = name == "-" ? std::nullopt : NoteFrequency(name);
    if (name != "-" && !freq)
      fields.Fail(path + "/0", "expected a note such as C5, F#4 or Bb3, or - for a rest");
    const double beats = note[1].get<double>();
    if (!std::isfinite(beats) || beats <= 0) fields.Fail(path + "/1", "expected a number of beats above 0");
    tune.emplace_back(freq, static_cast<float>(beats) * beat);
  }

  float at = voice.start;
  for (int pass = 0; pass < repeat; ++pass) {
    for (const auto& [freq, seconds] : tune) {
      if (freq) {
        SoundLayer layer = voice;
        layer.freq = layer.freqEnd = *freq;
        layer.start = at;
        layer.attack = std::min(voice.attack, seconds);
        // For a note of 0.25 seconds with the default attack and decay this is min(60, 0.245), so
        // the layer ends just where the next note starts.
        layer.decay = std::min(decay, seconds - layer.attack);
        layers.push_back(layer);
      }
      // A rest adds no layer but still moves the time on, so closing rests count in the end
      // returned.
      at += seconds;
    }
  }
  CheckEnd(fields, fields.PathOf("notes"), at);
  return at;
}

}  // namespace

float SoundRecipe::length() const {
  // A given length wins even over layers that last longer; the synthesiser cuts them off there.
  if (seconds > 0) return seconds;
  float end = tracksEnd;
  for (const SoundLayer& layer : layers) end = std::max(end, layer.end());
  return end;
}

SoundRecipe ParseSoundRecipe(const Json& json, const std::string& file) {
  const Fields fields(json, "", file);
  fields.AllowOnly({"seconds", "stereo", "layers", "tracks"});
  SoundRecipe recipe;
  recipe.stereo = fields.Flag("stereo");
  // Positive refuses a written 0, so 0 in the recipe can only mean that no length was given.
  if (fields.Find("seconds")) recipe.seconds = fields.Positive("seconds", 0, kMaxSeconds);
  if (const Json* layers = fields.ArrayAt("layers"))
    for (size_t i = 0; i < layers->size(); ++i)
      recipe.layers.push_back(ReadLayer(
          Fields((*layers)[i], fields.PathOf("layers") + "/" + std::to_string(i), file), recipe.stereo));
  // Tracks add their layers after the plain ones. The synthesiser seeds noise with a layer's
  // index, so another order would change how noise sounds. Tracks play together, hence the latest
  // end and not the sum.
  if (const Json* tracks = fields.ArrayAt("tracks"))
    for (size_t i = 0; i < tracks->size(); ++i)
      recipe.tracksEnd =
          std::max(recipe.tracksEnd,
                   ReadTrack(Fields((*tracks)[i], fields.PathOf("tracks") + "/" + std::to_string(i), file),
                             recipe.stereo, recipe.layers));
  // Catches a recipe such as {"stereo": true}, with no length, layers or tracks.
  if (recipe.length() <= 0)
    fields.Fail("/seconds", "expected a positive number of seconds, or layers or tracks that sound");
  return recipe;
}

}  // namespace engine
