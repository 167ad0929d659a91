#include "game/authoring/difficulty_curve.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/authoring/level_mechanics.h"

namespace inkwall {
namespace {

// The weight of each lever, in difficulty a unit. Ink is counted below the ink of the first
// levels; a star the best stroke cannot reach weighs as much as two units of ink.
constexpr double kPlentyOfInk = 12;
constexpr double kPerUnitOfInkMissing = 0.3;
constexpr double kPerStarOutOfReach = 1.5;
constexpr double kPerBee = 0.06;
constexpr double kPerExtraDog = 1;
constexpr double kPerExtraHive = 0.5;
constexpr double kPerMechanicObject = 0.6;

}  // namespace

double Difficulty(const LevelLayout& layout, int hintStars) {
  return kPerStarOutOfReach * (3 - std::clamp(hintStars, 1, 3)) +
         kPerUnitOfInkMissing * std::max(0.0, kPlentyOfInk - layout.ink) + kPerBee * layout.bees() +
         kPerExtraDog * std::max(0, layout.dogs - 1) + kPerExtraHive * std::max(0, layout.hives - 1) +
         kPerMechanicObject * MechanicObjects(layout);
}

CurveVerdict JudgeCurve(const std::vector<LevelLayout>& layouts, const std::vector<int>& hintStars) {
  CurveVerdict verdict;
  const int n = static_cast<int>(layouts.size());
  std::vector<double> d(layouts.size());
  for (size_t i = 0; i < layouts.size(); ++i) d[i] = Difficulty(layouts[i], hintStars[i]);

  const int bandSize = std::max(1, (n + kBands - 1) / kBands);
  for (int first = 0; first < n; first += bandSize) {
    CurveBand band;
    band.first = first;
    band.last = std::min(n, first + bandSize) - 1;
    const int size = band.last - band.first + 1;
    for (int i = band.first; i <= band.last; ++i) {
      const LevelLayout& l = layouts[static_cast<size_t>(i)];
      band.difficulty += d[static_cast<size_t>(i)] / size;
      band.ink += l.ink / size;
      band.mechanicObjects += static_cast<double>(MechanicObjects(l)) / size;
      band.bees += static_cast<double>(l.bees()) / size;
      band.threeStarHints += hintStars[static_cast<size_t>(i)] == 3 ? 1 : 0;
    }
    verdict.bands.push_back(band);
  }
  if (n < kShortestCurve) return verdict;
  verdict.judged = true;

  const auto& bands = verdict.bands;
  for (size_t b = 1; b < bands.size(); ++b)
    if (bands[b].difficulty < bands[b - 1].difficulty - kBandSlack)
      verdict.faults.push_back(
          fmt::format("levels {}-{} ({:.2f}) are easier than levels {}-{} before them ({:.2f})",
                      bands[b].first, bands[b].last, bands[b].difficulty, bands[b - 1].first,
                      bands[b - 1].last, bands[b - 1].difficulty));
  if (bands.back().difficulty < bands.front().difficulty + kRise)
    verdict.faults.push_back(
        fmt::format("the last levels ({:.2f}) are not {:.1f} harder than the first ({:.2f})",
                    bands.back().difficulty, kRise, bands.front().difficulty));

  // The last level easier than the one before it by a dip; every run of kBreath levels has one.
  int lastDip = 0;
  for (int i = 1; i < n; ++i) {
    if (d[static_cast<size_t>(i)] <= d[static_cast<size_t>(i) - 1] - kDip) lastDip = i;
    if (i - lastDip >= kBreath) {
      verdict.faults.push_back(fmt::format("levels {}-{} give no easier level to breathe", lastDip, i));
      lastDip = i;
    }
  }
  return verdict;
}

}  // namespace inkwall
