#include "game/authoring/difficulty_curve.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/authoring/generic_strokes.h"
#include "game/authoring/level_mechanics.h"

namespace inkwall {
namespace {

// The weight of each lever, in difficulty a unit. What the player must think of weighs most:
// each mechanic of the level, an answer no generic stroke gives, an answer away from the dogs.
// Ink is counted below the ink of the first levels; a star the best stroke cannot reach weighs
// as much as five units of ink; bees count least.
constexpr double kPerMechanic = 0.9;
constexpr double kNoGenericAnswer = 1.0;
constexpr double kAnswerAway = 0.6;
constexpr float kAwayFromDogs = 1.5f;
constexpr double kPlentyOfInk = 12;
constexpr double kPerUnitOfInkMissing = 0.3;
constexpr double kPerStarOutOfReach = 1.5;
constexpr double kPerBee = 0.03;
constexpr double kPerExtraDog = 0.8;
constexpr double kPerExtraHive = 0.3;
constexpr double kPerMechanicObject = 0.2;

// Whether the middle of the hint's path lies away from every dog.
bool AnswerAway(const LevelLayout& layout) {
  if (layout.hint.empty()) return false;
  engine::Vec2 middle{0, 0};
  for (const engine::Vec2& p : layout.hint) middle += p / static_cast<float>(layout.hint.size());
  const std::vector<engine::Vec2> dogs = DogPlaces(layout);
  return std::all_of(dogs.begin(), dogs.end(),
                     [&](engine::Vec2 dog) { return glm::distance(dog, middle) > kAwayFromDogs; });
}

}  // namespace

double Difficulty(const LevelLayout& layout, int hintStars, bool obvious) {
  return kPerMechanic * static_cast<double>(MechanicsOf(layout).size()) + (obvious ? 0 : kNoGenericAnswer) +
         (AnswerAway(layout) ? kAnswerAway : 0) + kPerStarOutOfReach * (3 - std::clamp(hintStars, 1, 3)) +
         kPerUnitOfInkMissing * std::max(0.0, kPlentyOfInk - layout.ink) + kPerBee * layout.bees() +
         kPerExtraDog * std::max(0, layout.dogs - 1) + kPerExtraHive * std::max(0, layout.hives - 1) +
         kPerMechanicObject * MechanicObjects(layout);
}

CurveVerdict JudgeCurve(const std::vector<LevelLayout>& layouts, const std::vector<int>& hintStars,
                        const std::vector<bool>& obvious) {
  CurveVerdict verdict;
  const int n = static_cast<int>(layouts.size());
  std::vector<double> d(layouts.size());
  for (size_t i = 0; i < layouts.size(); ++i) d[i] = Difficulty(layouts[i], hintStars[i], obvious[i]);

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
      band.mechanics += static_cast<double>(MechanicsOf(l).size()) / size;
      band.obvious += obvious[static_cast<size_t>(i)] ? 1 : 0;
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
