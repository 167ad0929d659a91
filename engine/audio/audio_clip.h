// A named sound that players play: what content refers to by name, how long it lasts and,
// when it was synthesised, its sound as 16-bit PCM that a device backend mixes, made at
// once or when first needed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sample_source.h"

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  float length = 0;  // seconds
  int channels = 1;  // 1 mono, 2 stereo (samples interleaved left, right)
  // Empty for a clip known only by its length (the null backend needs no sound), or for one
  // whose samples come from `source`.
  std::vector<int16_t> samples = {};
  // Makes the samples when a backend first needs them: headless runs never do.
  std::shared_ptr<SampleSource> source = nullptr;

  // The sound: `samples`, or the source's, made now if they were not yet.
  const std::vector<int16_t>& Samples() const { return source ? source->Get() : samples; }
  // Whether there is a sound to play, without making it.
  bool hasSound() const { return source || !samples.empty(); }

  // A clip of these samples; its length is what they last at kSampleRate.
  static AudioClip FromSamples(std::string name, int channels, std::vector<int16_t> samples) {
    const float frames = channels > 0 ? static_cast<float>(samples.size() / channels) : 0;
    return {std::move(name), frames / kSampleRate, channels, std::move(samples)};
  }
};

}  // namespace engine
