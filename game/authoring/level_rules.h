// What a level must keep to be played on a phone: a bee count the physics carries easily, the
// top band (countdown, gauge, stars, in-level buttons) and the banner strip at the bottom
// clear of dogs, hives and hazards, and everything within the view.
#pragma once

#include <string>
#include <vector>

#include "game/authoring/level_layout.h"

namespace inkwall {

// Fewer bees than this in one level.
inline constexpr int kMostBees = 60;
// Level units: the top band starts above kTopBand (world 4.8, the countdown panel's lower
// edge), the banner strip below kBannerStrip (world -6.75); an object's centre keeps
// kBandMargin clear of either. The view is kViewHalfWidth by kViewHalfHeight either way.
inline constexpr float kTopBand = 6.0f;
inline constexpr float kBannerStrip = -8.44f;
inline constexpr float kBandMargin = 0.6f;
inline constexpr float kViewHalfWidth = 5.6f;
inline constexpr float kViewHalfHeight = 10;

// Each broken rule as a line that names the object.
std::vector<std::string> LayoutFaults(const LevelLayout& layout);

}  // namespace inkwall
