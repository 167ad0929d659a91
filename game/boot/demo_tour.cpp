/*
 * Drives a real session from the loading screen to the start of level 2 by tapping named buttons
 * and playing frames until a condition on the game's state holds. Tour owns the session and offers
 * the waiting, tapping and picture taking; the free functions below it read the navigation and
 * game manager singletons to tell which screen is at rest. Steps run strictly in order, and the
 * first that fails ends the run with 1.
 */
#include "game/boot/demo_tour.h"

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/offscreen_renderer.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "game/screens/ui_navigation.h"

namespace inkwall {
namespace {

// Longest wait for one step, in seconds of game time.
constexpr double kStepLimit = 30;
// How long the result card is left to show its stars before its picture.
constexpr double kResultSettles = 2.6;

class Tour {
 public:
  Tour(const GameContent& content, const engine::EngineOptions& options, const ServiceSettings* services,
       std::FILE* out)
      : session_(content, options, {.playerData = true}, services, Opening::Loading), out_(out) {
    look_.spriteFolder = content.folder / "sprites";
  }

  GameSession& session() { return session_; }

  // Plays frames until `reached` holds; false (with the step named) when it never does.
  bool Until(const char* step, const std::function<bool()>& reached) {
    // Counted from the start of the step, so each step has its own 30 seconds.
    const double limit = session_.run().scene().time.unscaledTime + kStepLimit;
    // Tested before the first frame, so a step that already holds plays none.
    while (!reached()) {
      if (session_.run().scene().time.unscaledTime > limit) {
        std::fprintf(out_, "demo: stopped at %s\n", step);
        return false;
      }
      session_.loop().Frame();
    }
    return true;
  }
  void Wait(double seconds) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    const double until = session_.run().scene().time.unscaledTime + seconds;
    while (session_.run().scene().time.unscaledTime + 1e-6 < until) session_.loop().Frame();
  }
  void Shot(const std::string& screen) {
    const auto file = session_.run().dataFolder() / ("demo-" + screen + ".png");
    engine::OffscreenRenderer(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight, look_)
        .Draw(session_.run().scene())
        .SavePng(file);
    std::fprintf(out_, "screenshot: %s\n", file.string().c_str());
  }
  // Any outcome other than a click counts as a failure; the tour does not try again.
  bool Tap(const char* name) {
    return session_.run().ui().ClickNamed(name) == engine::UIInput::TapOutcome::Clicked;
  }

 private:
  GameSession session_;
  std::FILE* out_;
  engine::SceneRendererDef look_;
};

// An empty handle counts as not shown, so a screen that is missing reads like a hidden one.
bool Shown(const engine::Handle<engine::Object>& screen) { return screen && screen->activeSelf(); }

// The navigation's screens at rest: the one wanted shown, no fade running.
bool Showing(engine::Handle<engine::Object> UINavigation::*screen) {
  // Without a navigation the answer is false rather than an error, so Until simply goes on
  // waiting.
  const UINavigation* navigation = UINavigation::Instance();
  return navigation && Shown(navigation->*screen) && !Shown(navigation->fadePanel);
}

// Takes an index from zero: the tour's level 1 is Playing(0). The manager's state and the visible
// panel must both agree, so a level still under a fade is not yet playing.
bool Playing(int level) {
  const GameManager* game = GameManager::Instance();
  return game && game->_currentLevel && game->_currentLevelIndex == level &&
         game->gameStage == GameStage::playing && Showing(&UINavigation::gamePlayPanel);
}

}  // namespace

int RunDemoTour(const GameContent& content, const engine::EngineOptions& options,
                const ServiceSettings* services, std::FILE* out) {
  Tour tour(content, options, services, out);
  tour.Wait(0.25);
  tour.Shot("loading");
  if (!tour.Until("the home screen", [] { return Showing(&UINavigation::homePanel); })) return 1;
  tour.Shot("home");
  if (!tour.Tap("PlayButton") || !tour.Until("level 1", [] { return Playing(0); })) return 1;
  tour.Shot("level-1");
  tour.session().DrawStroke(tour.session().HintPoints());
  // Waits for the card whatever the outcome; whether the level was won is read afterwards.
  if (!tour.Until("the result of level 1", [] { return Showing(&UINavigation::resultPanel); })) return 1;
  tour.Wait(kResultSettles);
  const bool won = tour.session().stage() == GameStage::win;
  std::fprintf(out, "demo: level 1 played with its hint: %s\n", won ? "won" : "not won");
  tour.Shot("result");
  // A lost level 1 does not fail the tour: it goes on by the skip button and can still return 0.
  const char* onwards = won ? "NextButton" : "SkipButton";
  if (!tour.Tap(onwards) || !tour.Until("level 2", [] { return Playing(1); })) return 1;
  tour.Shot("level-2");
  tour.session().run().Finish();
  return 0;
}

}  // namespace inkwall
