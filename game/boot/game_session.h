// One run of the game: its content, the run context and the frame loop, with what the
// command line can ask of it: start a level, draw a stroke or the level's hint, and play
// until the level is decided.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/engine_options.h"
#include "engine/app/main_loop.h"
#include "engine/app/run_context.h"
#include "engine/content/scene_loader.h"
#include "game/boot/game_content.h"
#include "game/core/game_stage.h"
#include "game/progress/level_previews.h"
#include "game/services/game_services.h"
#include "game/services/service_settings.h"

namespace inkwall {

// The scene a run opens on: the loading screen and then the game, as a player starts the
// game; or the game scene at once, for a level asked for on the command line.
enum class Opening { Loading, Game };

class GameSession {
 public:
  // The build's scenes, by index.
  static constexpr const char* kScenes[] = {"Loading", kGameScreen};

  // The run takes the content's sprites for the sizes of its images.
  // With `services` the run has the game's own services (house adverts, the event log,
  // remote settings); without, the local ones that only trace.
  GameSession(const GameContent& content, const engine::EngineOptions& options, engine::RunSetup setup,
              const ServiceSettings* services = nullptr, Opening opening = Opening::Game);

  engine::RunContext& run() { return run_; }
  engine::MainLoop& loop() { return loop_; }

  int levelCount() const;
  // Starts level `index` as a level tile would, without its fade, at its next attempt or at
  // `attempt`; throws OptionError (for --level) for a level the game does not have.
  void PlayLevel(int index, std::optional<int> attempt = std::nullopt);
  // Starts a level template: one with a shipped level's name is that level being edited and
  // plays in its place (its index, its label, its random streams), any other after the last.
  void PlayTemplate(const engine::Template& level, std::optional<int> attempt = std::nullopt);
  // How many levels have started in the run.
  int levelStarts() const;
  // Taps a button as a script does (Next or Retry on the result card) and plays until the
  // level it starts has started, at the fade's full cover a few frames later, or until
  // `limit` seconds of the run; false when the tap was refused or no level started.
  bool TapToStartLevel(std::string_view button, double limit);

  // The finger lands `delay` seconds from now (kStrokeDelay: once a level just started has
  // settled) and draws these world points, one every 1/60 s whatever the frame rate, beside
  // what the run's input script plays (its taps go on); returns the run's unscaled time at
  // which it lifts. A later delay by whole frames starts the stroke at another phase of the
  // fixed step: at 60 frames a second, delays of kStrokeDelay + j/60 s (j = 0..5) give the
  // six phases.
  static constexpr double kStrokeDelay = 0.2;
  double DrawStroke(const std::vector<engine::Vec2>& points, double delay = kStrokeDelay);
  // The current level's own winning stroke, in world units; empty when it has none.
  std::vector<engine::Vec2> HintPoints() const;
  // The stroke a hint of these points (level units) would be drawn through; empty when the
  // level has no hint.
  std::vector<engine::Vec2> HintPointsFor(const std::vector<engine::Vec2>& levelPoints) const;

  GameStage stage() const;
  // Plays until the level is won or lost and `after` more seconds have passed, or until
  // `limit` seconds of the run.
  void PlayOut(double after, double limit);

 private:
  engine::RunContext run_;
  std::unique_ptr<GameServices> services_;
  engine::MainLoop loop_;
  std::unique_ptr<engine::SceneLoader> scenes_;
  // Only for a run with the player's data folder, where their cache lives.
  std::unique_ptr<LevelPreviews> previews_;
};

}  // namespace inkwall
