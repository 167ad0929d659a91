#include "game/boot/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/app/trace_file.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/trace.h"
#include "engine/store/prefs.h"
#include "game/actors/player.h"
#include "game/boot/finger_path.h"
#include "game/boot/game_session.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"

namespace inkwall {
namespace {

// A level is played until it is decided, or stops here.
constexpr double kLongestPlay = 60;
// The trivial stroke: a short flat line this long, at this height, as far from every dog as
// the view between the borders allows.
constexpr float kTrivialLength = 0.8f;
constexpr float kTrivialHeight = 0;
constexpr float kTrivialReach = 3;

struct Play {
  GameStage stage = GameStage::idle;
  double decidedAt = 0;
  int stars = 0;
  float inkLeft = 1;
};

const char* OutcomeName(GameStage stage) {
  return stage == GameStage::win ? "won" : stage == GameStage::lose ? "lost" : "undecided";
}

GameManager& Manager() {
  GameManager* game = GameManager::Instance();
  if (!game) throw std::logic_error("the game screen has no GameManager");
  return *game;
}

// The x along the view farthest from every dog, and a short flat line there.
std::vector<engine::Vec2> TrivialStroke() {
  std::vector<float> dogs;
  if (LevelController* level = Manager().CurrentLevelController())
    for (const auto& dog : level->player)
      if (dog) dogs.push_back(dog->transform().position().x);
  float best = -kTrivialReach, farthest = -1;
  for (float x = -kTrivialReach; x <= kTrivialReach + 1e-4f; x += 0.25f) {
    float nearest = 1e9f;
    for (float dog : dogs) nearest = std::min(nearest, std::abs(dog - x));
    if (nearest > farthest) farthest = nearest, best = x;
  }
  return FingerPath({{best - kTrivialLength / 2, kTrivialHeight}, {best + kTrivialLength / 2, kTrivialHeight}});
}

class LevelChecker {
 public:
  LevelChecker(const GameContent& content, const LevelCheckDef& def) : content_(content), def_(def) {
    options_.headless = true;
    options_.seed = def.seed;
  }

  int LevelCount() const { return Session()->levelCount(); }

  // Plays the level with the stroke `choose` picks once it is built; `what` names the run
  // in the trace.
  template <class Choose>
  Play Run(int index, const char* what, Choose choose) {
    engine::Trace::Emit("check", {{"level", index}, {"stroke", what}});
    std::unique_ptr<GameSession> session = Session();
    if (trace_) trace_->SetClock(&session->run().scene().time);
    if (def_.levelFile)
      session->PlayTemplate(*def_.levelFile);
    else
      session->PlayLevel(index);
    const std::vector<engine::Vec2> stroke = choose(*session);
    if (!stroke.empty()) session->DrawStroke(stroke);
    session->PlayOut(0, kLongestPlay);
    Play play;
    play.stage = session->stage();
    play.decidedAt = session->run().scene().time.time;
    const GameManager& game = Manager();
    // The run's store is fresh: the level's best stars are the ones of this win.
    if (play.stage == GameStage::win)
      play.stars = engine::Prefs::GetInt(Data::LevelKey(game._currentLevelIndex));
    if (game.processDrawImg) play.inkLeft = game.processDrawImg->fillAmount();
    engine::Trace::Emit(
        "check_result",
        {{"level", index}, {"stroke", what}, {"stage", OutcomeName(play.stage)}, {"stars", play.stars}});
    if (trace_) trace_->SetClock(nullptr);
    return play;
  }

  void OpenTrace() {
    if (!def_.tracePath.empty()) trace_ = std::make_unique<engine::TraceFile>(def_.tracePath);
  }
  void CloseTrace() {
    if (trace_) trace_->Close(nlohmann::json::object());
  }

 private:
  std::unique_ptr<GameSession> Session() const {
    return std::make_unique<GameSession>(content_, options_, engine::RunSetup{.playerData = false});
  }

  const GameContent& content_;
  const LevelCheckDef& def_;
  engine::EngineOptions options_;
  std::unique_ptr<engine::TraceFile> trace_;
};

struct Summary {
  int levels = 0, hints = 0, hintsWon = 0, trivialLost = 0;
  int byStars[4] = {0, 0, 0, 0};
};

}  // namespace

int CheckLevels(const GameContent& content, const LevelCheckDef& def, std::FILE* out) {
  // The game's own log lines would bury the check's: they go to the trace, or to standard
  // error when asked for.
  engine::Log::SetStderr(def.verbose);
  struct StderrBack {
    ~StderrBack() { engine::Log::SetStderr(true); }
  } stderrBack;
  LevelChecker checker(content, def);
  const int count = checker.LevelCount();
  std::vector<int> indices;
  if (def.levelFile) {
    indices.push_back(count);
  } else if (def.level) {
    if (*def.level < 0 || *def.level >= count)
      throw std::out_of_range(
          fmt::format("no level index {}: the game has levels 0 to {}", *def.level, count - 1));
    indices.push_back(*def.level);
  } else {
    for (int index = 0; index < count; ++index) indices.push_back(index);
  }
  checker.OpenTrace();

  Summary summary;
  int failures = 0;
  for (int index : indices) {
    bool hasHint = false;
    const Play hint = checker.Run(index, "hint", [&](GameSession& session) {
      auto points = session.HintPoints();
      hasHint = !points.empty();
      return points;
    });
    const Play trivial = checker.Run(index, "trivial", [](GameSession&) { return TrivialStroke(); });
    const bool hintWon = hasHint && hint.stage == GameStage::win;
    const bool trivialLost = trivial.stage != GameStage::win;

    ++summary.levels;
    summary.hints += hasHint ? 1 : 0;
    summary.hintsWon += hintWon ? 1 : 0;
    summary.trivialLost += trivialLost ? 1 : 0;
    if (hintWon) ++summary.byStars[std::clamp(hint.stars, 0, 3)];
    if (!hintWon || !trivialLost) ++failures;

    const std::string hintPart =
        !hasHint ? "no hint"
                 : fmt::format("hint {} at {:.2f} s, {} stars, ink left {:.0f}%", OutcomeName(hint.stage),
                               hint.decidedAt, hint.stars, hint.inkLeft * 100);
    std::fprintf(out, "level %d: %s; trivial stroke %s at %.2f s%s\n", index, hintPart.c_str(),
                 OutcomeName(trivial.stage), trivial.decidedAt, hintWon && trivialLost ? "" : "  <- FAILS");
  }
  checker.CloseTrace();

  std::fprintf(out, "\n%-22s %5s\n", "summary", "levels");
  std::fprintf(out, "%-22s %5d\n", "checked", summary.levels);
  std::fprintf(out, "%-22s %5d\n", "hint wins", summary.hintsWon);
  for (int stars = 3; stars >= 1; --stars)
    std::fprintf(out, "%-22s %5d\n", fmt::format("  with {} star{}", stars, stars == 1 ? "" : "s").c_str(),
                 summary.byStars[stars]);
  std::fprintf(out, "%-22s %5d\n", "no hint", summary.levels - summary.hints);
  std::fprintf(out, "%-22s %5d\n", "trivial stroke loses", summary.trivialLost);
  std::fprintf(out, "%-22s %5d\n", "failing", failures);
  return failures;
}

}  // namespace inkwall
