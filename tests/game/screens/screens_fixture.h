// The shipped game screen in a run of its own, as the program makes it: its managers, every
// screen and the levels, in memory, driven frame by frame and tapped by button name, with
// the trace records of the run and an ad service that may hold a rewarded video.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "game/screens/ui_navigation.h"
#include "tests/game/services/fake_services.h"
#include "tests/support/temp_folder.h"

namespace inkwall {

// What stands in for the ad network: a fake that tests fill by hand, or the game's own
// services with their house adverts, as the program runs them.
enum class Adverts { Fake, House };

class ScreensFixture : public testing::Test {
 protected:
  // With `dataFolder` the run keeps its data in a folder of its own, previews included.
  explicit ScreensFixture(Opening opening = Opening::Game, Adverts adverts = Adverts::Fake,
                          bool dataFolder = false);
  ~ScreensFixture() override;

  // Frames of 1/60 s.
  void Frames(int count);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Taps the button of that name; whether it clicked.
  bool Tap(std::string_view name);
  // Draws the current level's own winning stroke and plays until the result shows.
  void WinWithTheHint();
  // Draws a stroke far from the dog and plays until the result shows.
  void Lose();
  // Whether the object at that path from the game screen's root is shown (active in the
  // hierarchy).
  bool Shown(std::string_view path) const;
  engine::Object& Find(std::string_view path) const;

  // The ad service holds a rewarded video; the one on screen is watched to its end (then
  // closed), or closed early.
  void LoadRewardedVideo() { mediation.ready[engine::AdFormat::Rewarded] = true; }
  void WatchVideo() {
    mediation.Reward();
    mediation.Close(engine::AdFormat::Rewarded);
  }
  void CloseVideoEarly() { mediation.Close(engine::AdFormat::Rewarded); }

  // Trace records of a type, or the count of those whose field equals a value.
  std::vector<nlohmann::json> Records(std::string_view type) const;
  int Count(std::string_view type, std::string_view field, const nlohmann::json& value) const;
  // The "screen" records, as "Name+" for shown and "Name-" for hidden.
  std::vector<std::string> ScreenChanges() const;
  void ClearRecords() { records.clear(); }

  UINavigation& navigation() const { return *UINavigation::Instance(); }
  GameManager& game() const { return *GameManager::Instance(); }

  static const GameContent& Content();

  engine::Scene& scene() { return session->run().scene(); }

  std::optional<test_support::TempFolder> data;
  std::vector<std::pair<std::string, nlohmann::json>> records;
  // The ad service is made before the run, whose scene it cannot know: it keeps its own
  // clock, which no test reads. Its loads never fill, so that no advert pauses the game
  // unless a test puts one there.
  engine::Time adClock;
  FakeAdMediation mediation{adClock};
  std::unique_ptr<GameSession> session;
};

}  // namespace inkwall
