// Sums of the game's stored integers that stop at the ends of 32 bits instead of wrapping
// around: the store bounds no value, so a balance near the limit must not turn negative.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace inkwall {

constexpr int SaturatingAdd(int value, int amount) {
  const int64_t sum = int64_t{value} + amount;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace inkwall
