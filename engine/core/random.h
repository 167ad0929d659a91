// A seeded random source: the same seed gives the same game, which makes headless runs
// and bug reports repeatable.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}

  void Seed(uint32_t seed) { engine_.seed(seed); }
  // Seeds from several numbers at once through the standard seed sequence, whose mixing the
  // language fixes: the same numbers give the same stream on every platform, and numbers
  // that differ in any part give unrelated streams.
  void Seed(std::initializer_list<uint32_t> parts) {
    std::seed_seq sequence(parts);
    engine_.seed(sequence);
  }
  // An integer in [min, maxExclusive); min itself when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [min, max].
  float Range(float min, float max);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
