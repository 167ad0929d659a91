/*
 * Runs the game under outside control: the constructor opens a scene and plays one frame, and
 * later calls start levels, script strokes and play frames. The state of a level stays with the
 * GameManager, which is looked up again at each call, so the answers come from the manager of that
 * moment. PlayTemplate edits the manager's level list and then goes through PlayLevel. DrawStroke
 * only queues input; nothing is drawn until PlayOut, TapToStartLevel or the loop itself plays
 * frames.
 */
#include "game/boot/game_session.h"

#include <algorithm>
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

// Throws instead of returning null, so that its callers can use the reference unchecked.
GameManager& Manager() {
  GameManager* game = GameManager::Instance();
  if (!game) throw std::logic_error("the game screen has no GameManager");
  return *game;
}

}  // namespace

namespace {

// Works on a copy of the setup, because the sprite folder must be in it before run_ is constructed
// in the initialiser list.
engine::RunSetup WithSprites(engine::RunSetup setup, const GameContent& content) {
  setup.spriteFolder = content.folder / "sprites";
  return setup;
}

}  // namespace

// Fields are initialised in the order the class declares them: services_ and loop_ are built from
// run_, so run_ has to stay declared before both.
GameSession::GameSession(const GameContent& content, const engine::EngineOptions& options,
                         engine::RunSetup setup, const ServiceSettings* services, Opening opening)
    : run_(options, WithSprites(std::move(setup), content)),
      services_(services ? std::make_unique<GameServices>(*services, run_.scene(), run_.dataFolder(),
                                                          INKWALL_VERSION, options.headless)
                         : nullptr),
      loop_(run_, options.frameRate) {
  std::vector<const engine::Template*> scenes;
  // The loader gets the templates in the order of kScenes, so an index into one is an index into
  // the other. LoadScene below relies on it: 0 is "Loading", 1 the game screen.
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

void GameSession::PlayLevel(int index, std::optional<int> attempt) {
  CheckLevelIndex(index, levelCount(), "--level");
  // Set before the start below, so that the level starts at this attempt and not at its next one.
  if (attempt) Manager().SetNextAttempt(index, *attempt);
  if (UINavigation* navigation = UINavigation::Instance())
    navigation->StartLevel(index);
  else
    Manager().Play(index, false);
}

void GameSession::PlayTemplate(const engine::Template& level, std::optional<int> attempt) {
  std::vector<engine::TemplateRef>& levels = Manager().levels;
  const auto shipped = std::find_if(levels.begin(), levels.end(), [&level](const engine::TemplateRef& entry) {
    return entry && entry->name() == level.name();
  });
  // Only the template is swapped and the entry keeps its place: in a list A, B, C, a file whose
  // template is named B plays as index 1.
  if (shipped != levels.end()) {
    *shipped = engine::TemplateRef(&level);
    PlayLevel(static_cast<int>(shipped - levels.begin()), attempt);
    return;
  }
  // A new name goes at the end of the list, so its index is the new count less one: after 20
  // shipped levels it plays as index 20.
  levels.emplace_back(&level);
  PlayLevel(levelCount() - 1, attempt);
}

int GameSession::levelStarts() const { return Manager().levelStarts(); }

bool GameSession::TapToStartLevel(std::string_view button, double limit) {
  // Counted before the tap, so that a level the tap starts at once is not missed.
  const int started = levelStarts();
  if (run_.ui().ClickNamed(button) != engine::UIInput::TapOutcome::Clicked) return false;
  while (levelStarts() == started && !loop_.quitting() && run_.scene().time.unscaledTime < limit)
    loop_.Frame();
  return levelStarts() > started;
}

double GameSession::DrawStroke(const std::vector<engine::Vec2>& points, double delay) {
  auto events = StrokeEvents(points, run_.scene().time.unscaledTime + delay);
  // Event times are moments of the run, not offsets: at 5.0 s with a delay of 0.2 the stroke is
  // scheduled from 5.2 s. The last event is the lift.
  const double lift = events.back().time;
  run_.AddScriptedInput(events);
  return lift;
}

namespace {

// Null both when no level is current and when the current one has no HintStroke; the two callers
// turn either case into an empty list of points.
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
    // Kept from the first decided frame only, so a later change of stage neither restarts nor
    // cancels the wait. Decided at 10.0 s with `after` 1.5, play ends at the first frame at or
    // past 11.5 s, or earlier when `limit` comes first.
    if (!decidedAt && (s == GameStage::win || s == GameStage::lose)) decidedAt = time.unscaledTime;
    if (decidedAt && time.unscaledTime >= *decidedAt + after) break;
  }
}

}  // namespace inkwall
