/*
 * Checks a level layout against the limits for play and returns one readable line per broken rule,
 * so an empty list means it keeps them all. The bee count is tested once for the level, then each
 * object by its centre alone, its size ignored.
 */
#include "game/authoring/level_rules.h"

#include <fmt/format.h>

#include <cmath>

namespace inkwall {
namespace {

// Terrain may run under the bands and past the view's edges: it only frames the level.
bool IsTerrain(const std::string& kind) { return kind == "Ground" || kind == "Wall" || kind.front() == '('; }

}  // namespace

std::vector<std::string> LayoutFaults(const LevelLayout& layout) {
  std::vector<std::string> faults;
  if (layout.bees() >= kMostBees)
    faults.push_back(fmt::format("{} bees (fewer than {})", layout.bees(), kMostBees));
  const bool wide = layout.Count("FollowCamera") > 0;
  for (const PlacedObject& o : layout.objects) {
    const auto at = [&] { return fmt::format("{} at ({:.2f}, {:.2f})", o.kind, o.position.x, o.position.y); };
    if (!wide && (std::abs(o.position.x) > kViewHalfWidth || std::abs(o.position.y) > kViewHalfHeight))
      faults.push_back(at() + " is out of the view");
    // Leaves only after the view check, so terrain centred outside the view is still reported.
    if (IsTerrain(o.kind) || o.kind == "FollowCamera") continue;
    // With the margin, a centre must lie between about -7.84 and 5.4.
    if (o.position.y > kTopBand - kBandMargin) faults.push_back(at() + " is under the top band");
    if (o.position.y < kBannerStrip + kBandMargin) faults.push_back(at() + " is under the banner strip");
  }
  return faults;
}

}  // namespace inkwall
