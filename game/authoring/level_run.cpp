#include "game/authoring/level_run.h"

#include <algorithm>

#include "engine/app/trace_file.h"
#include "engine/core/trace.h"
#include "engine/physics/physics_world.h"
#include "engine/store/prefs.h"
#include "game/authoring/trivial_strokes.h"
#include "game/boot/game_session.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

// A stroke that has not become a body this long after its last point never will.
constexpr double kUndrawnGrace = 1;
// The result card takes its taps this long after the level is decided.
constexpr double kCardUp = 1.5;

// The index the level plays at: a file takes the place of the shipped level of its name, or
// comes after the last.
int PlaceOf(const LevelToPlay& level) {
  if (!level.file) return level.index;
  std::vector<engine::TemplateRef>& levels = GameManager::Instance()->levels;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && levels[i]->name() == level.file->name()) {
      levels[i] = engine::TemplateRef(level.file);
      return static_cast<int>(i);
    }
  levels.emplace_back(level.file);
  return static_cast<int>(levels.size()) - 1;
}

// Starts the level as its route reaches it; false when the route did not.
bool Reach(GameSession& session, const LevelToPlay& level) {
  const int index = PlaceOf(level);
  if (level.route == Route::direct || (level.route == Route::next && index == 0)) {
    session.PlayLevel(index, level.attempt);
    return true;
  }
  if (level.route == Route::next) {
    session.PlayLevel(index - 1);
    session.DrawStroke(session.HintPoints());
  } else {
    session.PlayLevel(index, level.attempt > 0 ? level.attempt - 1 : 0);
    session.DrawStroke(TrivialStroke(TrivialKind::dot, session));
  }
  session.PlayOut(kCardUp, kLongestPlay);
  if (level.route == Route::next && session.stage() != GameStage::win) return false;
  // A level lost in a pond shows no card: the player retries with the level's own replay button.
  const bool started = level.route == Route::next ? session.TapToStartLevel("NextButton", kLongestPlay)
                                                  : session.TapToStartLevel("RetryButton", kLongestPlay) ||
                                                        session.TapToStartLevel("ReplayButton", kLongestPlay);
  return started && GameManager::Instance()->_currentLevelIndex == index;
}

PlayOutcome Play(const GameContent& content, const LevelToPlay& level, uint32_t seed,
                 const StrokeChoice& choose, engine::TraceFile* trace, const nlohmann::json& what) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  GameSession session(content, options, engine::RunSetup{.playerData = false});
  if (trace) {
    trace->SetClock(&session.run().scene().time);
    engine::Trace::Emit("check", what);
  }
  PlayOutcome outcome;
  outcome.reached = Reach(session, level);
  const std::vector<engine::Vec2> stroke =
      choose && outcome.reached ? choose(session) : std::vector<engine::Vec2>{};
  const double strokeEnds = session.DrawStroke(
      stroke, GameSession::kStrokeDelay + level.phase / engine::MainLoop::kHeadlessFrameRate);

  const engine::Time& time = session.run().scene().time;
  const GameManager& game = *GameManager::Instance();
  while (!session.loop().quitting() && time.unscaledTime < kLongestPlay) {
    session.loop().Frame();
    outcome.stage = session.stage();
    if (outcome.stage == GameStage::win || outcome.stage == GameStage::lose) break;
    if (!game._isDrawnCompleted && time.unscaledTime > strokeEnds + kUndrawnGrace) break;
  }
  outcome.drawn = game._isDrawnCompleted;
  outcome.decidedAt = time.time;
  // The run's store is fresh: the level's best stars are the ones of this win.
  if (outcome.won()) outcome.stars = engine::Prefs::GetInt(Data::LevelKey(game._currentLevelIndex));
  if (game.processDrawImg) outcome.inkLeft = game.processDrawImg->fillAmount();
  if (trace) {
    nlohmann::json result = what;
    result["stage"] = OutcomeName(outcome);
    result["stars"] = outcome.stars;
    engine::Trace::Emit("check_result", result);
    trace->SetClock(nullptr);
  }
  return outcome;
}

}  // namespace

PlayOutcome PlayHeadless(const GameContent& content, const LevelToPlay& level, uint32_t seed,
                         const StrokeChoice& choose) {
  return Play(content, level, seed, choose, nullptr, {});
}

PlayOutcome PlayHeadless(const GameContent& content, const LevelToPlay& level, uint32_t seed,
                         const StrokeChoice& choose, engine::TraceFile& trace, const nlohmann::json& what) {
  return Play(content, level, seed, choose, &trace, what);
}

const char* OutcomeName(const PlayOutcome& outcome) {
  if (!outcome.reached) return "not reached";
  if (!outcome.drawn) return "not drawn";
  return outcome.stage == GameStage::win ? "won" : outcome.stage == GameStage::lose ? "lost" : "undecided";
}

std::vector<engine::Vec2> FromAClearEnd(GameSession& session, std::vector<engine::Vec2> points) {
  if (points.empty()) return points;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(session.run().scene());
  physics.SyncTransforms();
  if (physics.OverlapPoint(points.front())) std::reverse(points.begin(), points.end());
  if (physics.OverlapPoint(points.front())) points.clear();
  return points;
}

}  // namespace inkwall
