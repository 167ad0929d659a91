// The ways a player meets a level's hint, each a play that a shipped hint must win: at every
// attempt's random state, with the finger landing at every phase of the fixed step, traced a
// little off to each side (a finger is never exact), and with the level reached by Next and
// by Retry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "game/authoring/level_run.h"

namespace inkwall {

struct PlayJob;

// Attempts 0 to kProvedAttempts - 1; the six phases of the fixed step (0.1 s: six frames of
// 1/60 s to five steps of 0.02 s); world units off to the left, right, up and down.
inline constexpr int kProvedAttempts = 12;
inline constexpr int kPhases = 6;
inline constexpr float kTracedOff = 0.1f;

struct PlayCondition {
  // "attempt 3", "phase 2", "0.1 left", "after Next", "after Retry".
  std::string name;
  // What the check's table counts it under: "attempts", "phases", "traced off", "after Next",
  // "after Retry".
  std::string group;
  int attempt = 0;
  int phase = 0;
  engine::Vec2 off{0, 0};
  Route route = Route::direct;
};

// The groups in the order of the tables.
const std::vector<std::string>& ConditionGroups();

// Every condition of a level, the plain one first: at attempt `attempt`, phase 0, on the
// line, started at once. The others are at that attempt but for the attempts themselves and
// Retry (the attempt after). After Next only for a level that Next reaches: one that follows
// a level of the list (not the first, nor a level file played after the last).
std::vector<PlayCondition> HintConditions(int attempt, bool nextReaches);

// Whether Next reaches the level at `index` of a list of `levels`.
bool NextReaches(int index, int levels);

// A play of `level` under the condition, drawing the stroke `choose` picks moved by the
// condition's offset.
PlayJob ConditionPlay(const LevelToPlay& level, uint32_t seed, const PlayCondition& condition,
                      const StrokeChoice& choose);

}  // namespace inkwall
