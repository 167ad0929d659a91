// A level reached by Next or Retry from the result card plays exactly as the same attempt of
// it started alone: the same trace from its start to its end, and everything of the level that
// collides in the same place, turned the same way, when it is decided.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

constexpr double kLimit = 60;
// The result card is up a second after the level is decided.
constexpr double kResultUp = 1.5;

// What the level played from its start: its records of the trace (stages, sounds,
// vibrations: what the level itself does, not the store, adverts and screens around it),
// timed from the start, and where each of its colliders was when it was decided.
struct LevelPlay {
  std::vector<nlohmann::json> records;
  std::vector<std::string> colliders;
};

class LevelStart : public testing::Test {
 protected:
  LevelStart() : content(LoadGameContent(INKWALL_SOURCE_DIR "/content")) {}

  std::unique_ptr<GameSession> Session() {
    engine::EngineOptions options;
    options.headless = true;
    options.tracePath = (folder.path() / ("trace" + std::to_string(++sessions) + ".jsonl")).string();
    tracePath = options.tracePath;
    return std::make_unique<GameSession>(*content, options, engine::RunSetup{.playerData = false});
  }

  // Draws the hint of the level just started and plays until it is decided; then the play of
  // that level, its colliders read at once and its records once the run has ended.
  LevelPlay PlayHintToTheEnd(GameSession& session) {
    session.DrawStroke(session.HintPoints());
    session.PlayOut(0, kLimit);
    LevelPlay play;
    const GameManager& game = *GameManager::Instance();
    for (const engine::Collider2D* collider :
         game._currentLevel->GetComponentsInChildren<engine::Collider2D>()) {
      const engine::Transform& placed = collider->transform();
      play.colliders.push_back(collider->object().name + " " + std::to_string(placed.position().x) + "," +
                               std::to_string(placed.position().y) + " " + std::to_string(placed.rotation()));
    }
    const int level = game._currentLevelIndex, attempt = game.currentAttempt();
    session.run().Finish();
    play.records = LevelRecords(level, attempt);
    return play;
  }

  std::vector<nlohmann::json> LevelRecords(int level, int attempt) const {
    std::ifstream file(tracePath);
    std::vector<nlohmann::json> records;
    const nlohmann::json* start = nullptr;
    std::vector<nlohmann::json> all;
    for (std::string line; std::getline(file, line);) all.push_back(nlohmann::json::parse(line));
    for (const nlohmann::json& record : all) {
      if (record["type"] == "stage" && record["stage"] == "playing")
        start = record["level"] == level && record["attempt"] == attempt ? &record : nullptr;
      if (!start || (record["type"] != "stage" && record["type"] != "sound" && record["type"] != "vibrate"))
        continue;
      nlohmann::json timed = record;
      timed["t"] = std::round((record["t"].get<double>() - (*start)["t"].get<double>()) * 1e6) / 1e6;
      timed["frame"] = record["frame"].get<int>() - (*start)["frame"].get<int>();
      records.push_back(std::move(timed));
    }
    return records;
  }

  // The same attempt of the level, started alone.
  LevelPlay Alone(int level, int attempt) {
    auto session = Session();
    session->PlayLevel(level, attempt);
    return PlayHintToTheEnd(*session);
  }

  std::unique_ptr<GameContent> content;
  test_support::TempFolder folder;
  std::string tracePath;
  int sessions = 0;
};

TEST_F(LevelStart, ALevelReachedFromTheResultCardPlaysAsItsAttemptStartedAlone) {
  struct Case {
    const char* button;
    int first, second;
    // The attempt the second level starts at: Retry is the next attempt of the same level,
    // Next the next level's first in this run.
    int attempt;
  };
  // A fan level after the one before it, and a black hole's second attempt.
  for (const Case& c : {Case{"NextButton", 23, 24, 0}, Case{"RetryButton", 29, 29, 1}}) {
    SCOPED_TRACE(c.button);
    auto session = Session();
    session->PlayLevel(c.first);
    session->DrawStroke(session->HintPoints());
    session->PlayOut(kResultUp, kLimit);
    ASSERT_EQ(session->stage(), GameStage::win) << "the first level's hint wins, so the card offers Next";
    ASSERT_TRUE(session->TapToStartLevel(c.button, kLimit));
    ASSERT_EQ(GameManager::Instance()->_currentLevelIndex, c.second);
    ASSERT_EQ(GameManager::Instance()->currentAttempt(), c.attempt);
    const LevelPlay reached = PlayHintToTheEnd(*session);
    const LevelPlay alone = Alone(c.second, c.attempt);
    ASSERT_GE(reached.records.size(), 3u) << "the start, the stroke's sound, the end";
    EXPECT_EQ(reached.records, alone.records);
    EXPECT_EQ(reached.colliders, alone.colliders);
  }
}

}  // namespace
}  // namespace inkwall
