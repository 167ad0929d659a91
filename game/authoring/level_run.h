// One headless play of a level by an author's tool: a shipped level or a level file, with
// the stroke a tool picks once the level is built, played until the level is decided.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/vec.h"
#include "game/boot/game_content.h"
#include "game/core/game_stage.h"

namespace engine {
class Template;
class TraceFile;
}  // namespace engine

namespace inkwall {

class GameSession;

// How a play reaches its level: started at once (as a level tile starts it), by Next on the
// result card of the level before it once that level's hint has won, or by Retry on its own
// result card once a dot far from the dogs has lost it (the level's replay button where no
// card follows the loss, as in a pond).
enum class Route { direct, next, retry };

// A shipped level by its index, or a template (played in the place of the shipped level of
// its name, else as the level after the last), at one of its attempts, reached by `route`;
// the finger lands `phase` frames (0 to 5) later than it usually does, at another phase of the
// fixed step.
struct LevelToPlay {
  int index = 0;
  const engine::Template* file = nullptr;
  int attempt = 0;
  Route route = Route::direct;
  int phase = 0;
};

struct PlayOutcome {
  GameStage stage = GameStage::idle;
  // Game seconds from the start of the run to the decision (or to the end of the play).
  double decidedAt = 0;
  // After a win, 1 to 3; 0 otherwise.
  int stars = 0;
  // The ink gauge's fill when the play ended.
  float inkLeft = 1;
  // False when the stroke was never completed (it could not start where it was drawn).
  bool drawn = false;
  // False when the route never started the level (the level before it was not won, or the
  // card refused the tap).
  bool reached = true;

  bool won() const { return stage == GameStage::win; }
};

// The stroke to draw, in world points, picked from the level as built; empty draws none.
using StrokeChoice = std::function<std::vector<engine::Vec2>(GameSession&)>;

// A level undecided this long after the start of its run is given up as it stands.
inline constexpr double kLongestPlay = 60;

// Plays the level with the chosen stroke, drawn a point a frame, until it is won or lost, or
// until a second after the stroke's last point when the stroke was not completed.
PlayOutcome PlayHeadless(const GameContent& content, const LevelToPlay& level, uint32_t seed,
                         const StrokeChoice& choose);

// The same, traced: the play's records go to `trace` stamped with its clock, between a
// "check" record and a "check_result" record that carry `what` (the level, the stroke) and
// then the outcome.
PlayOutcome PlayHeadless(const GameContent& content, const LevelToPlay& level, uint32_t seed,
                         const StrokeChoice& choose, engine::TraceFile& trace, const nlohmann::json& what);

const char* OutcomeName(const PlayOutcome& outcome);

// No stroke starts inside something solid (a wall, a dog): a stroke whose first point lies
// in one is drawn from its other end, and none is drawn when both ends do.
std::vector<engine::Vec2> FromAClearEnd(GameSession& session, std::vector<engine::Vec2> points);

}  // namespace inkwall
