// The one long-lived controller of the level being played: it builds levels, keeps the
// stage of play, the ink gauge and stars, the countdown, win and loss, and the live bees.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_play.h"
#include "game/core/game_stage.h"

namespace inkwall {

class BeeMovement;
class LevelController;

class GameManager : public GamePlay {
 public:
  // Countdown from the completed stroke to the win, in seconds.
  static constexpr float kCountdownSeconds = 10;
  static constexpr float kLevelScale = 0.8f;

  // A hook for other code, called when the player's stroke is complete.
  std::function<void()> OnDrawCompleted;
  // Whether the in-game home and back buttons may act.
  bool CanBackGame = true;

  // Content: entry i is the template of level index i.
  std::vector<engine::TemplateRef> levels;
  engine::Handle<engine::Object> rootLevel;
  // Seconds left; its parent object is the countdown panel, shown and hidden with it.
  engine::Handle<engine::Text> coundownTxt;
  engine::Handle<engine::Text> levelCountTxt;
  engine::Handle<engine::Object> nextButton;
  engine::Handle<engine::Object> skipLevelButton;
  // Stroke length at which drawing is cut off.
  float lineLenghtLimitDrawing = 0;
  // The win/lose mark shown for a second, with its two sprites.
  engine::Handle<engine::Image> tickImg;
  std::string tickWinSpr;
  std::string tickLoseSpr;
  engine::Handle<engine::Object> hintButton;
  engine::TemplateRef beeHitFX;
  engine::Handle<engine::Text> coinTxt;
  // Stars 0, 1, 2 of the gauge.
  std::vector<engine::Handle<engine::Object>> starLst;
  // The ink gauge; its fill amount is the only record of the ink left.
  engine::Handle<engine::Image> processDrawImg;

  engine::Handle<engine::Object> _currentLevel;
  float _timeCountDown = 0;
  // The stroke of this level is complete; the countdown runs.
  bool _isDrawnCompleted = false;
  engine::Handle<engine::Object> _drawObj;
  int _currentLevelIndex = 0;
  // Live bees in the order they were spawned, each with its movement.
  std::vector<std::pair<engine::Handle<engine::Object>, engine::Handle<BeeMovement>>> beeSpawn;
  // Gauge fills below which stars 2 and 1 are lost.
  std::array<float, 3> mAmountArr{0.67f, 0.33f, 0};
  // How many star-loss sounds have played in this level.
  int mIndexAmount = 0;
  // Ink capacity of the level: the stroke length that empties the gauge.
  float mLenghLimit = 10;
  // Length of the current stroke, as last measured.
  float LineLenght = 0;

  static GameManager* Instance() { return dynamic_cast<GameManager*>(GamePlay::Instance()); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Builds and starts level `index` at its next attempt; `sendEvent` changes nothing. The
  // level starts between frames (asked for during a frame, once the frame is over), from the
  // same state however it was reached: a fresh physics world, the fixed step's phase at
  // zero, and a random stream drawn from the run's seed, the level and the attempt.
  void Play(int index, bool sendEvent = true);
  // The attempt at which level `index` starts next: 0 at its first start in the run, and
  // one more at each start after it, whichever way it comes (Retry, Next, a tile, Play,
  // a skip).
  int NextAttempt(int index) const;
  // Level `index` starts next at `attempt` (and counts on from there).
  void SetNextAttempt(int index, int attempt);
  // The attempt of the level in play.
  int currentAttempt() const { return currentAttempt_; }
  // How many levels have started in the run.
  int levelStarts() const { return levelStarts_; }
  // Destroys the level instance (every child of rootLevel), if there is one.
  void DestroyOldLevel();
  // Both do nothing once the level is won or lost, or while a replay is pending.
  void Win();
  void Lose() override;

  void SetStage(GameStage stage);
  // The current level's controller, or nullptr.
  LevelController* CurrentLevelController() const;

  // Remembers the stroke object and makes it a child of the current level, keeping its
  // world position.
  void AddDrawObject(engine::Object& obj) override;
  engine::Object* drawObject() const override { return _drawObj.get(); }
  // Sets the gauge to the ink left after a stroke of this length.
  void SetProcessDrawing(float lenght) override;
  // Plays the star-loss sound as the gauge passes a threshold and shows the stars left.
  void UpdateStar();
  // Stars earned by the ink left: 3, 2 or 1.
  int GetStar();
  // What a win of that many stars pays: 5, 3 or 1 coins.
  static int CoinsFor(int stars);

  // The level controller's chain runs this last, once the stroke is complete.
  void DrawComplete();

  void AddBee(engine::Object& obj, engine::Component& beeMove) override;
  // Forgets the bee and removes it with a hit effect.
  void RemoveBee(engine::Object& bee) override;
  // Removes every registered bee with a hit effect; the registry stays as it is.
  void RemoveAllBee();
  engine::Routine IE_RemoveBee(engine::Handle<engine::Object> bee);

  // Stops the current level's hives from spawning.
  void StopBeeSound();
  // Measures the current stroke: the sum of the distances in the x-y plane between the
  // consecutive points of its drawn line (0 without a stroke); kept in LineLenght.
  float GetLineLenght();
  // The hint button's action: after a rewarded video, shows the level's hint until the
  // player starts drawing.
  void ShowHint();
  // Waits `senconds`, then calls the callback if there is one.
  engine::Routine DelayCalback(std::function<void()> callback, float senconds);

  // A content tool that no screen calls: sets each of level indices kTakenFirst to
  // kTakenLast to a copy of a level picked at random from kTakenFrom to kTakenFirst - 1
  // (level previews are drawn from the levels, so each copy shows its level's). The list
  // must reach kTakenLast; the other indices stay as they are.
  void TakeLevel();
  static constexpr int kTakenFrom = 10, kTakenFirst = 100, kTakenLast = 298;

 private:
  // Play's work, between frames.
  void StartPlay(int index);
  // Leaves nothing of earlier levels in what decides how this one plays.
  void StartFromScratch(int index, int attempt);
  void TraceStage(GameStage stage, nlohmann::json more);
  void ShowCountdown(bool shown);
  void ShowTick(const std::string& sprite);
  float GaugeFill() const;

  GameStage tracedStage_ = GameStage::idle;
  // Level index to the attempt it starts at next.
  std::map<int, int> nextAttempts_;
  int currentAttempt_ = 0;
  int levelStarts_ = 0;
  // The whole seconds the countdown label shows, once it has shown any in this countdown.
  std::optional<int> shownCountdown_;
};

}  // namespace inkwall
