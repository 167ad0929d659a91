#include "game/boot/game_session.h"

#include <stdexcept>

#include "engine/content/instantiate.h"
#include "engine/core/object.h"
#include "game/boot/finger_path.h"
#include "game/boot/level_choice.h"
#include "game/boot/stroke_script.h"
#include "game/level/game_manager.h"
#include "game/level/hint_stroke.h"
#include "game/screens/ui_navigation.h"
#include "game/services/applovin_manager.h"

namespace inkwall {
namespace {

// Input comes in after the level has had a few frames to settle.
constexpr double kStrokeDelay = 0.2;

GameManager& Manager() {
  GameManager* game = GameManager::Instance();
  if (!game) throw std::logic_error("the game screen has no GameManager");
  return *game;
}

}  // namespace

namespace {

engine::RunSetup WithSprites(engine::RunSetup setup, const GameContent& content) {
  setup.spriteFolder = content.folder / "sprites";
  return setup;
}

}  // namespace

GameSession::GameSession(const GameContent& content, const engine::EngineOptions& options,
                         engine::RunSetup setup, const ServiceSettings* services, Opening opening)
    : run_(options, WithSprites(std::move(setup), content)),
      services_(services ? std::make_unique<GameServices>(*services, run_.scene(), run_.dataFolder(),
                                                          INKWALL_VERSION, options.headless)
                         : nullptr),
      loop_(run_) {
  std::vector<const engine::Template*> scenes;
  for (const char* name : kScenes) scenes.push_back(&content.library.Get(name));
  scenes_ = std::make_unique<engine::SceneLoader>(run_.scene(), std::move(scenes));
  // The ad glue has its account settings before it starts, in whichever scene it comes.
  scenes_->SetOnLoaded([this](engine::Object&) {
    if (services_)
      for (ApplovinManager* glue : run_.scene().FindObjectsOfType<ApplovinManager>())
        services_->Configure(*glue);
  });
  if (!run_.dataFolder().empty()) {
    LevelPreviews::Def previews;
    previews.cacheFolder = run_.dataFolder() / "previews";
    previews.look.spriteFolder = content.folder / "sprites";
    previews.lookFolders = {content.folder / "prefabs", content.folder / "sprites"};
    previews.backdrop = &content.library.Get("PreviewBackdrop");
    previews_ = std::make_unique<LevelPreviews>(run_.scene(), std::move(previews));
  }
  scenes_->LoadScene(opening == Opening::Loading ? 0 : 1);
  // The managers start (GameManager sets its stage to idle) before any level is played.
  loop_.Frame();
}

int GameSession::levelCount() const { return static_cast<int>(Manager().levels.size()); }

void GameSession::PlayLevel(int index) {
  CheckLevelIndex(index, levelCount(), "--level");
  if (UINavigation* navigation = UINavigation::Instance())
    navigation->StartLevel(index);
  else
    Manager().Play(index, false);
}

void GameSession::PlayTemplate(const engine::Template& level) {
  Manager().levels.emplace_back(&level);
  PlayLevel(levelCount() - 1);
}

double GameSession::DrawStroke(const std::vector<engine::Vec2>& points) {
  auto events = StrokeEvents(points, run_.scene().time.unscaledTime + kStrokeDelay);
  const double lift = events.back().time;
  run_.AddScriptedInput(events);
  return lift;
}

namespace {

const HintStroke* CurrentHint() {
  const GameManager& game = Manager();
  return game._currentLevel ? game._currentLevel->GetComponentInChildren<HintStroke>(true) : nullptr;
}

}  // namespace

std::vector<engine::Vec2> GameSession::HintPoints() const {
  const HintStroke* hint = CurrentHint();
  return hint ? FingerPath(hint->WorldPoints()) : std::vector<engine::Vec2>{};
}

std::vector<engine::Vec2> GameSession::HintPointsFor(const std::vector<engine::Vec2>& levelPoints) const {
  const HintStroke* hint = CurrentHint();
  return hint ? FingerPath(hint->WorldPointsOf(levelPoints)) : std::vector<engine::Vec2>{};
}

GameStage GameSession::stage() const { return Manager().gameStage; }

void GameSession::PlayOut(double after, double limit) {
  const engine::Time& time = run_.scene().time;
  std::optional<double> decidedAt;
  while (!loop_.quitting() && time.unscaledTime < limit) {
    loop_.Frame();
    const GameStage s = stage();
    if (!decidedAt && (s == GameStage::win || s == GameStage::lose)) decidedAt = time.unscaledTime;
    if (decidedAt && time.unscaledTime >= *decidedAt + after) break;
  }
}

}  // namespace inkwall
