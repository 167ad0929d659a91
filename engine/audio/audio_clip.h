// A named sound that players play: what content refers to by name, how long it lasts and,
// when it was synthesised, its sound as 16-bit PCM that a device backend mixes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  float length = 0;  // seconds
  int channels = 1;  // 1 mono, 2 stereo (samples interleaved left, right)
  // Empty for a clip known only by its length (the null backend needs no sound).
  std::vector<int16_t> samples = {};

  // A clip of these samples; its length is what they last at kSampleRate.
  static AudioClip FromSamples(std::string name, int channels, std::vector<int16_t> samples) {
    const float frames = channels > 0 ? static_cast<float>(samples.size() / channels) : 0;
    return {std::move(name), frames / kSampleRate, channels, std::move(samples)};
  }
};

}  // namespace engine
