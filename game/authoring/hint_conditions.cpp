/*
 * Lists the conditions a hint is played under, and turns a condition into a job that plays the
 * level that way. A condition is plain data until ConditionPlay copies its attempt, phase and
 * route into the level and its offset into the stroke.
 */
#include "game/authoring/hint_conditions.h"

#include <fmt/format.h>

#include "game/authoring/play_jobs.h"

namespace inkwall {

const std::vector<std::string>& ConditionGroups() {
  // These must be spelled as the groups HintConditions gives its conditions.
  static const std::vector<std::string> groups{"attempts", "phases", "traced off", "after Next",
                                               "after Retry"};
  return groups;
}

// The first level has none before it, and an index equal to `levels` is past the end: of 30
// levels, 1 to 29 pass.
bool NextReaches(int index, int levels) { return index > 0 && index < levels; }

// For attempt 3 with Next this gives 12 attempts (3 first, then the others without repeating it),
// 5 phases, 4 offsets, Next and Retry: 23 conditions. Phase 0 is left out of the phases because
// the plain condition has it.
std::vector<PlayCondition> HintConditions(int attempt, bool nextReaches) {
  std::vector<PlayCondition> conditions{{fmt::format("attempt {}", attempt), "attempts", attempt}};
  for (int a = 0; a < kProvedAttempts; ++a)
    if (a != attempt) conditions.push_back({fmt::format("attempt {}", a), "attempts", a});
  for (int phase = 1; phase < kPhases; ++phase)
    conditions.push_back({fmt::format("phase {}", phase), "phases", attempt, phase});
  for (const auto& [side, off] : {std::pair{"left", engine::Vec2{-kTracedOff, 0}},
                                  {"right", engine::Vec2{kTracedOff, 0}},
                                  {"up", engine::Vec2{0, kTracedOff}},
                                  {"down", engine::Vec2{0, -kTracedOff}}})
    conditions.push_back({fmt::format("{} {}", kTracedOff, side), "traced off", attempt, 0, off});
  if (nextReaches) conditions.push_back({"after Next", "after Next", 0, 0, {0, 0}, Route::next});
  conditions.push_back({"after Retry", "after Retry", attempt + 1, 0, {0, 0}, Route::retry});
  return conditions;
}

PlayJob ConditionPlay(const LevelToPlay& level, uint32_t seed, const PlayCondition& condition,
                      const StrokeChoice& choose) {
  LevelToPlay met = level;
  met.attempt = condition.attempt;
  met.phase = condition.phase;
  met.route = condition.route;
  // The job keeps its own copies of the chooser and the offset, so it does not depend on the
  // condition living on. Every point moves by the same offset, which keeps the stroke's shape.
  return {met, seed, [choose, off = condition.off](GameSession& session) {
            std::vector<engine::Vec2> points = choose(session);
            for (engine::Vec2& p : points) p += off;
            return points;
          }};
}

}  // namespace inkwall
