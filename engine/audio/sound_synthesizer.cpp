#include "engine/audio/sound_synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small generator of its own, so that the noise of a sound does not depend on who else
// draws random numbers.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / float(1 << 23) - 1;
  }

 private:
  uint32_t state_;
};

// Loudness at `t` seconds into a layer: a linear rise, then a fall that reaches silence
// exactly at the end of the decay (squared, so it sounds like a struck tone fading).
float Envelope(const SoundLayer& layer, double t) {
  if (t < layer.attack) return static_cast<float>(t / layer.attack);
  if (layer.decay <= 0) return 0;
  const double left = 1 - (t - layer.attack) / layer.decay;
  return left > 0 ? static_cast<float>(left * left) : 0;
}

// Adds one layer to the mix, which holds `channels` interleaved floats a frame.
void RenderLayer(const SoundLayer& layer, uint32_t seed, int channels, std::vector<float>& mix) {
  const double rate = AudioClip::kSampleRate;
  const size_t totalFrames = mix.size() / channels;
  const size_t first = static_cast<size_t>(std::llround(layer.start * rate));
  const double duration = layer.attack + layer.decay;
  const size_t frames = std::min(static_cast<size_t>(std::llround(duration * rate)),
                                 totalFrames - std::min(first, totalFrames));
  if (frames == 0) return;

  const float left = layer.volume * (channels == 2 ? std::min(1.0f, 1 - layer.pan) : 1.0f);
  const float right = layer.volume * std::min(1.0f, 1 + layer.pan);
  // The glide multiplies the frequency by the same ratio every sample.
  const double glide = std::pow(double(layer.freqEnd) / layer.freq, 1 / (duration * rate));
  NoiseSource noise(seed);
  float held = noise.Next();
  double freq = layer.freq;
  double phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double t = i / rate;
    float value = 0;
    switch (layer.wave) {
      case Wave::Sine:
        value = static_cast<float>(std::sin(kTwoPi * phase));
        break;
      case Wave::Square:
        value = phase < 0.5 ? 1.0f : -1.0f;
        break;
      case Wave::Triangle:
        value = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        break;
      case Wave::Saw:
        value = static_cast<float>(2 * phase - 1);
        break;
      case Wave::Noise:
        value = held;
        break;
    }
    value *= Envelope(layer, t);
    float* frame = &mix[(first + i) * channels];
    frame[0] += value * left;
    if (channels == 2) frame[1] += value * right;

    double step = freq / rate;
    if (layer.vibratoDepth > 0) step *= 1 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
    phase += step;
    if (phase >= 1) {
      phase -= std::floor(phase);
      held = noise.Next();
    }
    freq *= glide;
  }
}

}  // namespace

AudioClip SynthesizeSound(std::string name, const SoundRecipe& recipe) {
  const int channels = recipe.stereo ? 2 : 1;
  const size_t frames =
      static_cast<size_t>(std::max(1ll, std::llround(recipe.length() * AudioClip::kSampleRate)));
  std::vector<float> mix(frames * channels, 0.0f);
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    RenderLayer(recipe.layers[i], static_cast<uint32_t>(i), channels, mix);

  std::vector<int16_t> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), [](float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
  });
  return AudioClip::FromSamples(std::move(name), channels, std::move(samples));
}

}  // namespace engine
