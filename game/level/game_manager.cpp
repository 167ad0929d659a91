/*
 * Runs a level from its start to its result. A request to play is put off until no frame is under
 * way; then the per-level state is reset, physics and randomness are restarted, and the template
 * is instantiated, in that order. The finished stroke starts a countdown, which Update runs down
 * to a win unless a loss comes first. The fill of the ink gauge is the shared state behind the
 * stars shown, the stars earned and the coins paid. Callbacks that run later hold handles, not
 * pointers, and check them before use.
 */
#include "game/level/game_manager.h"

#include <any>
#include <stdexcept>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"
#include "engine/store/prefs.h"
#include "game/actors/bee_movement.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/event_dispatcher_extension.h"
#include "game/core/progress.h"
#include "game/core/screen_navigation.h"
#include "game/level/level_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/firebase_manager.h"

namespace inkwall {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kBeeHitSeconds = 0.5f;
constexpr float kBeeHitScale = 0.2f;

const char* StageName(GameStage stage) {
  switch (stage) {
    case GameStage::idle:
      return "idle";
    case GameStage::playing:
      return "playing";
    case GameStage::win:
      return "win";
    case GameStage::lose:
      return "lose";
  }
  return "unknown";
}

// An empty handle is skipped, so content may leave out any of these objects.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void LogLevelEvent(const char* prefix, int level) {
  if (FirebaseManager* analytics = FirebaseManager::Instance())
    analytics->LogEvent(prefix + FirebaseManager::EventLevel(level), "", int64_t{0});
}

}  // namespace

void GameManager::Awake() {
  ClaimInstance(*this);
  EventDispatcherExtension::RegisterListener(*this, EventID::StartDraw,
                                             EventCallback([self = HandleOf<GameManager>()](const std::any&) {
                                               // The listener may be called after the manager is
                                               // gone; the handle then turns it into a no-op.
                                               if (!self) return;
                                               if (LevelController* level = self->CurrentLevelController())
                                                 level->HideHint();
                                             }));
}

// A level built before the first frame (a run that plays one at once) keeps its stage.
void GameManager::Start() {
  if (!_currentLevel) SetStage(GameStage::idle);
}

void GameManager::Update() {
  // A drawn trigger that touches a dog writes the stage directly; trace it here.
  if (gameStage != tracedStage_) SetStage(gameStage);

  // Measured anew on every frame while a stroke object exists, which also refreshes LineLenght.
  if (_drawObj && GetLineLenght() >= lineLenghtLimitDrawing)
    if (LevelController* level = CurrentLevelController()) level->StopDraw();

  ScreenNavigation* navigation = ScreenNavigation::Instance();
  // The countdown stands still, keeping its value, while the player is outside the level screen or
  // the stage is not playing.
  if (_isDrawnCompleted && gameStage == GameStage::playing && navigation && navigation->IsInHome) {
    _timeCountDown -= time().deltaTime;
    // The cast drops the fraction: the first frame after 10 already shows 9, and the last second
    // shows 0. The win waits until the value falls below zero, so that 0 is seen for a full
    // second.
    const int shown = static_cast<int>(_timeCountDown);
    // The label is rewritten only when the whole second changes, not on every frame.
    if (coundownTxt && shown != shownCountdown_) coundownTxt->text = std::to_string(shown);
    shownCountdown_ = shown;
    if (_timeCountDown < 0 && !navigation->ReplayClick) {
      Win();
      _timeCountDown = 1;
    }
  }

  UpdateStar();
}

void GameManager::Play(int index, bool /*sendEvent*/) {
  // Asked for during a frame (a fade's full cover, a tap), the level waits for the frame's
  // end, which takes the old level with it: a level reached by Next or Retry then starts at
  // the same point of a frame as one started alone.
  if (scene().frameUnderWay()) DestroyOldLevel();
  // The index is copied and the manager held by handle, since the work may run after this call has
  // returned.
  scene().BetweenFrames([self = HandleOf<GameManager>(), index] {
    if (self) self->StartPlay(index);
  });
}

int GameManager::NextAttempt(int index) const {
  const auto found = nextAttempts_.find(index);
  return found == nextAttempts_.end() ? 0 : found->second;
}

void GameManager::SetNextAttempt(int index, int attempt) { nextAttempts_[index] = attempt; }

void GameManager::StartPlay(int index) {
  // The range is tested before the list is indexed, and the return comes before any per-level
  // state or the attempt count is touched.
  if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<size_t>(index)]) {
    engine::Log::Error("GameManager: no level template for index " + std::to_string(index));
    return;
  }
  LogLevelEvent("start_level_", index);

  if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->IsInHome = true;
  CanDraw = true;

  beeSpawn.clear();
  mIndexAmount = 0;
  // The gauge must be full before the next UpdateStar, which would otherwise take stars away for
  // the previous level's ink.
  if (processDrawImg) processDrawImg->SetFillAmount(1);

  SoundController::PlayBackgroundSound(&SoundController::BGGamePlayMusic, true);
  // The first level, index 0, offers no hint button.
  SetShown(hintButton, index > 0);
  if (coinTxt) coinTxt->text = std::to_string(engine::Prefs::GetInt(Data::GAME_COIN));
  for (const auto& star : starLst) SetShown(star, true);
  engine::Prefs::SetInt(Data::CURRENT_LEVEL, index);

  CanBackGame = true;
  if (tickImg) tickImg->object().SetActive(false);
  _currentLevelIndex = index;
  if (levelCountTxt) levelCountTxt->text = "LEVEL " + std::to_string(index + 1);

  // Does nothing if Play has already removed the level during the frame; it does the work when
  // Play was called between frames.
  DestroyOldLevel();

  _isDrawnCompleted = false;
  ShowCountdown(false);
  _drawObj.Reset();
  currentAttempt_ = NextAttempt(index);
  // Counted up at the start, not at the end, so an abandoned level still uses up its attempt. A
  // first start plays attempt 0 and stores 1; a retry plays 1 and stores 2.
  nextAttempts_[index] = currentAttempt_ + 1;
  ++levelStarts_;
  TraceStage(GameStage::playing, {{"level", index}, {"attempt", currentAttempt_}});
  // Must come before Instantiate: the level's bodies have to enter the restarted physics world,
  // and anything its components draw on waking has to come from the new stream.
  StartFromScratch(index, currentAttempt_);

  // The level's components wake inside Instantiate: they see the stage and the stored
  // current level set above.
  engine::Transform* root = rootLevel ? &rootLevel->transform() : nullptr;
  engine::Object& level =
      engine::Instantiate(scene(), *levels[static_cast<size_t>(index)], engine::Vec2{0, 0}, root);
  level.transform().SetLocalScale({kLevelScale, kLevelScale});
  level.transform().SetPosition({0, 0});

  // Stored before the controller is checked, so that a level without one can still be destroyed
  // later.
  _currentLevel = level.handle();
  LevelController* controller = level.GetComponent<LevelController>();
  if (!controller) {
    engine::Log::Error("GameManager: level " + std::to_string(index) + " has no LevelController");
    return;
  }
  mLenghLimit = controller->LineLenghLimit;
  controller->OnDrawComplete += [self = HandleOf<GameManager>()] {
    if (self) self->DrawComplete();
  };
}

void GameManager::DestroyOldLevel() {
  if (!_currentLevel) return;
  engine::Object& level = *_currentLevel;
  // Cleared first, so that a second call returns at once. Only the handle is reset; the object is
  // still reached through the reference taken above.
  _currentLevel.Reset();
  if (!rootLevel) {
    scene().Destroy(level);
    return;
  }
  engine::Transform& root = rootLevel->transform();
  // Walked from the last child to the first, so that a child leaving the list cannot shift those
  // still to be visited.
  for (int i = root.childCount() - 1; i >= 0; --i) scene().Destroy(root.GetChild(i).object());
}

void GameManager::Win() {
  LogLevelEvent("win_level_", _currentLevelIndex);
  CanBackGame = false;
  ScreenNavigation* navigation = ScreenNavigation::Instance();
  // SetStage below closes this guard: a second call for the same level returns here, so the coins
  // are paid once.
  if (gameStage == GameStage::win || gameStage == GameStage::lose || (navigation && navigation->ReplayClick))
    return;
  SetStage(GameStage::win);

  // The coins, the stars, the unlock and the frontier in one write, before any feedback: a
  // kill at any moment leaves all of the win or none of it.
  const int stars = GetStar();
  Progress::ApplyWin(_currentLevelIndex, stars, CoinsFor(stars));

  SoundController::PlaySoundEffect(&SoundController::TickSound);
  ShowTick(tickWinSpr);
  SetShown(nextButton, true);
  SetShown(skipLevelButton, false);

  ShowCountdown(false);
  if (navigation) navigation->ShowResultPanel(stars);
}

void GameManager::Lose() {
  ScreenNavigation* navigation = ScreenNavigation::Instance();
  if (gameStage == GameStage::win || gameStage == GameStage::lose || (navigation && navigation->ReplayClick))
    return;
  CanBackGame = false;
  if (LevelController* level = CurrentLevelController()) level->StopSpawnBee();
  SetStage(GameStage::lose);

  ShowTick(tickLoseSpr);
  SetShown(nextButton, false);
  SetShown(skipLevelButton, true);
  ShowCountdown(false);
  if (navigation) navigation->ShowResultPanel(0);
}

void GameManager::SetStage(GameStage stage) { TraceStage(stage, nlohmann::json::object()); }

void GameManager::TraceStage(GameStage stage, nlohmann::json more) {
  // Both fields move together, so Update sees a difference only after someone has written
  // gameStage directly, and then traces that change once.
  gameStage = stage;
  tracedStage_ = stage;
  nlohmann::json fields = {{"stage", StageName(stage)}};
  // On a shared key the caller's value would replace the stage name, so extra fields need keys of
  // their own.
  fields.update(more);
  engine::Trace::Emit("stage", std::move(fields));
}

void GameManager::StartFromScratch(int index, int attempt) {
  // Box2D's results follow the order in which its world met bodies and contacts, and the
  // old level's left their mark on it.
  if (auto* physics = engine::PhysicsWorld::Find(scene())) physics->Restart();
  // The first fixed step falls on the same frame of every start.
  scene().RestartFixedSteps();
  // The bees' attack points, drawn from a stream of the level's own.
  scene().random.Seed({scene().seed(), static_cast<uint32_t>(index), static_cast<uint32_t>(attempt)});
}

LevelController* GameManager::CurrentLevelController() const {
  return _currentLevel ? _currentLevel->GetComponent<LevelController>() : nullptr;
}

void GameManager::AddDrawObject(engine::Object& obj) {
  _drawObj = obj.handle();
  // As a child of the level, the stroke is destroyed along with it.
  if (_currentLevel) obj.transform().SetParent(&_currentLevel->transform(), true);
}

void GameManager::SetProcessDrawing(float lenght) {
  // With a capacity of 10, a stroke of length 4 leaves a fill of 0.6, which is worth two stars.
  // The capacity must not be zero.
  if (processDrawImg) processDrawImg->SetFillAmount(1 - lenght / mLenghLimit);
}

void GameManager::UpdateStar() {
  const float fill = GaugeFill();
  // At most one sound a frame, so a gauge emptied at once still sounds twice.
  if (mIndexAmount <= 1 && fill < mAmountArr[static_cast<size_t>(mIndexAmount)]) {
    SoundController::PlaySoundEffect(&SoundController::LoseStar);
    ++mIndexAmount;
  }
  const auto star = [this](size_t i, bool shown) {
    if (i < starLst.size()) SetShown(starLst[i], shown);
  };
  if (fill >= mAmountArr[0]) {
    for (size_t i = 0; i < starLst.size(); ++i) star(i, true);
  } else {
    // Star 2 is the third one and goes first. At a fill of 0.5 only it is hidden, at 0.2 star 1
    // goes too, and star 0 is never hidden here.
    star(2, false);
    if (fill < mAmountArr[1]) star(1, false);
  }
}

int GameManager::GetStar() {
  const float fill = GaugeFill();
  // The comparisons match those in UpdateStar, so the stars paid for are the stars on screen; a
  // fill exactly on a threshold keeps its star.
  return fill >= mAmountArr[0] ? 3 : fill >= mAmountArr[1] ? 2 : 1;
}

int GameManager::CoinsFor(int stars) { return stars == 3 ? 5 : stars == 2 ? 3 : 1; }

void GameManager::DrawComplete() {
  SetShown(hintButton, false);
  if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->ReplayClick = false;
  // The hook runs before the countdown is armed, so code called from it still sees
  // _isDrawnCompleted as it was.
  if (OnDrawCompleted) OnDrawCompleted();
  _isDrawnCompleted = true;
  ShowCountdown(true);
  _timeCountDown = kCountdownSeconds;
  // Forgetting the last number makes the next Update write the label even if the new countdown
  // begins on the same one.
  shownCountdown_.reset();
}

void GameManager::AddBee(engine::Object& obj, engine::Component& beeMove) {
  beeSpawn.emplace_back(obj.handle(), beeMove.HandleOf<BeeMovement>());
}

void GameManager::RemoveBee(engine::Object& bee) {
  std::erase_if(beeSpawn, [&bee](const auto& entry) { return entry.first.get() == &bee; });
  StartCoroutine(IE_RemoveBee(bee.handle()));
}

void GameManager::RemoveAllBee() {
  // A copy is walked, so that a change to beeSpawn while a removal runs cannot invalidate the
  // loop.
  const auto snapshot = beeSpawn;
  for (const auto& [bee, movement] : snapshot)
    if (bee) StartCoroutine(IE_RemoveBee(bee));
}

engine::Routine GameManager::IE_RemoveBee(engine::Handle<engine::Object> bee) {
  if (!bee) co_return;
  // Hidden rather than destroyed, so its position can still be read for the effect.
  bee->SetActive(false);
  engine::Handle<engine::Object> effect;
  if (beeHitFX) {
    engine::Object& fx = engine::Instantiate(scene(), *beeHitFX, bee->transform().position(), &transform());
    fx.transform().SetLocalScale({kBeeHitScale, kBeeHitScale});
    effect = fx.handle();
  }
  co_await engine::Wait(kBeeHitSeconds);
  // Half a second has passed and the effect may already be gone, hence the check.
  if (effect) scene().Destroy(*effect);
}

float GameManager::GetLineLenght() {
  float length = 0;
  if (const auto* line = _drawObj ? _drawObj->GetComponent<engine::LineRenderer>() : nullptr) {
    const auto& points = line->positions();
    // Starting at 1 pairs each point with the one before it, so no points or a single point give
    // 0. The points (0,0), (3,0) and (3,4) give 7.
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  }
  LineLenght = length;
  return length;
}

void GameManager::ShowHint() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowReward([self = HandleOf<GameManager>()](bool earned) {
    if (!earned || !self) return;
    // Looked up when the reward arrives, not when the button is pressed, so the hint goes to the
    // level in play by then.
    if (LevelController* level = self->CurrentLevelController()) level->ShowHint();
  });
}

void GameManager::StopBeeSound() {
  if (LevelController* level = CurrentLevelController()) level->StopSpawnBee();
}

// The callback is taken by value because the routine outlives the caller's statement; a reference
// could dangle across the wait.
engine::Routine GameManager::DelayCalback(std::function<void()> callback, float senconds) {
  co_await engine::Wait(senconds);
  if (callback) callback();
}

void GameManager::ShowCountdown(bool shown) {
  if (!coundownTxt) return;
  engine::Object& label = coundownTxt->object();
  label.SetActive(shown);
  if (engine::Transform* panel = label.transform().parent()) panel->object().SetActive(shown);
}

void GameManager::ShowTick(const std::string& sprite) {
  if (!tickImg) return;
  tickImg->sprite = sprite;
  // Has to follow the sprite's assignment, as the size is taken from the sprite.
  tickImg->SetNativeSize();
  tickImg->object().SetActive(true);
  StartCoroutine(DelayCalback(
      [tick = tickImg] {
        if (tick) tick->object().SetActive(false);
      },
      kTickSeconds));
}

void GameManager::TakeLevel() {
  if (static_cast<int>(levels.size()) <= kTakenLast)
    throw std::logic_error("TakeLevel needs a list of " + std::to_string(kTakenLast + 1) + " levels or more");
  // The source range 10 to 99 lies outside the indices written, so no pick can read an entry this
  // loop has already replaced.
  for (int k = kTakenFirst; k <= kTakenLast; ++k)
    levels[static_cast<size_t>(k)] = levels[static_cast<size_t>(random().Range(kTakenFrom, kTakenFirst))];
}

// Without a gauge image the ink counts as full, which gives three stars.
float GameManager::GaugeFill() const { return processDrawImg ? processDrawImg->fillAmount() : 1; }

}  // namespace inkwall
