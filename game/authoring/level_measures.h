// The measures of a level that every author's tool reads the same way, in level units:
// where the ground's top is, how big a dog is, where a dog stands on the ground, and how
// near the ground a drawn stroke's foot comes down.
#pragma once

namespace inkwall {

inline constexpr float kGroundTop = -4.5f;
inline constexpr float kDogRadius = 0.55f;
inline constexpr float kOnGround = kGroundTop + kDogRadius;
inline constexpr float kFootClearance = 0.02f;

}  // namespace inkwall
