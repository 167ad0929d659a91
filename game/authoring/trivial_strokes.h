// The strokes no level may be won by: a dot far from the dogs (as good as nothing drawn), a
// short flat line over the first dog, and a line far away from every dog, the far ones let go
// where they fall to the ground without touching the level's things. A level that one of
// them wins asks nothing of the player.
#pragma once

#include <array>
#include <vector>

#include "engine/core/vec.h"

namespace inkwall {

class GameSession;

enum class TrivialKind { dot, shortLine, farLine };

struct TrivialStrokeName {
  TrivialKind kind;
  // A word for tables and traces, and what the stroke is, for a line that explains a failure.
  const char* name;
  const char* what;
};

inline constexpr std::array<TrivialStrokeName, 3> kTrivialStrokes{{
    {TrivialKind::dot, "dot", "a dot far from the dogs"},
    {TrivialKind::shortLine, "short", "a short flat line over the dog"},
    {TrivialKind::farLine, "far", "a line far from the dogs"},
}};

// The stroke in world points, placed against the level as built in `session`, each point
// about a finger's step from the next.
std::vector<engine::Vec2> TrivialStroke(TrivialKind kind, GameSession& session);

}  // namespace inkwall
