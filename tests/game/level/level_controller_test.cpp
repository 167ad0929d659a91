// The level controller: borders from the camera, the stroke-complete chain in its order,
// a whole level played with a drawn stroke, the hives stopped by a loss, and the bomb's
// everything-explodes sequence.
#include "game/level/level_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chain_probe.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "level_fixture.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;

// The children of a level as a JSON array.
std::string Children(std::initializer_list<std::string> nodes) {
  std::string array = "[";
  for (const std::string& node : nodes) array += (array.size() > 1 ? "," : "") + node;
  return array + "]";
}

std::string Dog(const char* name, Vec2 at) {
  return nlohmann::json{
      {"name", name},
      {"transform", {{"position", {at.x, at.y}}}},
      {"components",
       {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", "Static"}}}},
        {{"type", "BoxCollider2D"}},
        {{"type", "Player"},
         {"fields", {{"lvController", "."}, {"randomTarget", {name}}, {"skins", {"Boom"}}}}}}}}
      .dump();
}

std::string Probe(const char* label) {
  return nlohmann::json{
      {"name", std::string("Probe") + label},
      {"components",
       {{{"type", "ChainProbe"}, {"fields", {{"lvController", "."}, {"label", label}, {"dog", "Dog"}}}}}}}
      .dump();
}

// A hive of eight bees with its exit points, far from the dogs.
std::string Hive() {
  nlohmann::json exits = nlohmann::json::array();
  for (int i = 0; i < 8; ++i) exits.push_back({{"name", "Exit" + std::to_string(i)}});
  return nlohmann::json{{"name", "Hive"},
                        {"transform", {{"position", {0, 5}}}},
                        {"components",
                         {{{"type", "BeeSpawnerController"},
                           {"fields",
                            {{"lvController", "."},
                             {"bee", "Bee"},
                             {"groupMoveTo", "Hive/Exits"},
                             {"spawnPoint", "Hive/Spawn"}}}}}},
                        {"children", {{{"name", "Exits"}, {"children", exits}}, {{"name", "Spawn"}}}}}
      .dump();
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

std::vector<engine::Object*> ChildrenNamed(engine::Object& parent, const std::string& name) {
  std::vector<engine::Object*> found;
  for (int i = 0; i < parent.transform().childCount(); ++i) {
    engine::Object& child = parent.transform().GetChild(i).object();
    if (child.name == name && !child.destroyed()) found.push_back(&child);
  }
  return found;
}

// The borders come from the top-right corner of the reference screen (4.5, 8) in level
// space, before the level is scaled.
TEST(LevelControllerWake, PlacesTheBordersFromTheScreenCorner) {
  LevelFixture f;
  f.game->Play(1);
  const auto borders = ChildrenNamed(*f.game->_currentLevel, "Border");
  ASSERT_EQ(borders.size(), 2u);
  EXPECT_EQ(borders[0]->transform().localPosition(), Vec2(4.5f, 8));
  EXPECT_EQ(borders[1]->transform().localPosition(), Vec2(-4.5f, 8));
  for (auto* border : borders) EXPECT_EQ(border->transform().localScale(), Vec2(1, 1));
  EXPECT_FALSE(f.level().IsSpiderHit);
}

// Probe A wakes before the dog, B after it. The hives start and the drawing stops before
// any subscriber; the controller releases the dogs before them too when so set, else
// only the dog's own subscription does; the game manager comes last.
TEST(LevelControllerChain, RunsInSubscriptionOrderAfterTheHivesWithTheGameManagerLast) {
  for (bool freeze : {true, false}) {
    SCOPED_TRACE(freeze);
    const std::string fields =
        nlohmann::json{{"player", {"Dog"}}, {"isPlayerFreezeAfterDraw", freeze}}.dump();
    LevelFixture f(fields, Children({Probe("A"), Dog("Dog", {0, -3}), Probe("B")}));
    std::vector<std::string> order;
    f.game->OnDrawCompleted = [&] {
      order.push_back("GameManager");
      EXPECT_FALSE(f.game->_isDrawnCompleted);
    };
    f.game->Play(0);
    f.navigation->ReplayClick = true;
    f.CompleteStroke();

    for (const auto& note : ChainProbe::notes) order.insert(order.end() - 1, note.label);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "GameManager"}));
    ASSERT_EQ(ChainProbe::notes.size(), 2u);
    for (const auto& note : ChainProbe::notes) {
      EXPECT_FALSE(note.drawingEnabled) << note.label;
      EXPECT_FALSE(note.countdownRunning) << note.label;
    }
    EXPECT_EQ(ChainProbe::notes[0].dogBody, freeze ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
    EXPECT_EQ(ChainProbe::notes[1].dogBody, RigidbodyType2D::Dynamic);
    EXPECT_TRUE(f.game->_isDrawnCompleted);
    EXPECT_FALSE(f.navigation->ReplayClick);
    EXPECT_FALSE(f.Shown("HintButton"));
  }
}

// A level without hives, played with the finger: the stroke stops at the drawing limit,
// completes, no second stroke can start, and 10 s later the level is won.
TEST(LevelControllerPlay, LevelWithoutHivesIsWonTenSecondsAfterTheStroke) {
  LevelFixture f;
  f.game->lineLenghtLimitDrawing = 3;
  f.game->Play(0);
  f.Frame();
  f.DrawStroke({-3, 0}, {3, 0});
  EXPECT_LT(f.game->GetLineLenght(), 3.5f) << "cut off near the drawing limit";
  EXPECT_GE(f.game->GetLineLenght(), 3.0f);
  EXPECT_FALSE(f.drawing().enabled());
  EXPECT_TRUE(f.game->_isDrawnCompleted);
  EXPECT_NEAR(f.level().lenghProcess(), f.drawing().lineLength / 10, 1e-6);
  EXPECT_TRUE(f.game->beeSpawn.empty());

  const auto strokes = ChildrenNamed(*f.game->_currentLevel, f.game->_drawObj->name).size();
  f.DrawStroke({-3, 2}, {3, 2});
  EXPECT_EQ(ChildrenNamed(*f.game->_currentLevel, f.game->_drawObj->name).size(), strokes);

  f.Frames(9 * 60);
  EXPECT_EQ(f.game->gameStage, GameStage::playing);
  f.Frames(60);
  EXPECT_EQ(f.game->gameStage, GameStage::win);
  EXPECT_GE(engine::Prefs::GetInt(Data::LevelKey(0), -1), 2);

  // The replayed level has no stroke yet: nothing measured is left over from the last one.
  f.game->Play(0);
  f.Frame();
  EXPECT_EQ(f.game->GetLineLenght(), 0);
}

TEST(LevelControllerHives, LossStopsTheHivesWhereTheyAre) {
  LevelFixture f(nlohmann::json{{"player", {"Dog"}}, {"beeSpawnLst", {"Hive"}}}.dump(),
                 Children({Dog("Dog", {0, -5}), Hive()}));
  f.game->Play(0);
  f.CompleteStroke();
  f.Frames(58);  // bees at 0, 0.3, 0.6 and 0.9 s
  EXPECT_EQ(f.game->beeSpawn.size(), 4u);
  f.game->Lose();
  f.Frames(120);
  EXPECT_EQ(f.game->beeSpawn.size(), 4u);
}

// A bomb meets an enemy with two dogs in the level: both dogs explode at once, the bees
// vanish, the hive stops, the big explosion shows at the origin, and the level is lost
// once, half a second later.
TEST(LevelControllerExplosion, DestroyAllExplodesEveryDogAndLosesOnce) {
  LevelFixture f(nlohmann::json{{"player", {"Dog", "Dog2"}}, {"beeSpawnLst", {"Hive"}}}.dump(),
                 Children({Dog("Dog", {-2, -5}), Dog("Dog2", {2, -5}), Hive()}));
  f.game->Play(1);
  f.CompleteStroke();
  f.Frames(40);
  const auto bees = f.game->beeSpawn;
  ASSERT_EQ(bees.size(), 3u);

  f.level().DesTroyAll();
  EXPECT_FALSE(f.InLevel("Dog").activeSelf());
  EXPECT_FALSE(f.InLevel("Dog2").activeSelf());
  for (const auto& [bee, movement] : bees) EXPECT_FALSE(bee->activeSelf());
  const auto booms = ChildrenNamed(*f.game->_currentLevel, "Boom");
  ASSERT_EQ(booms.size(), 3u);
  ExpectNear(booms[0]->transform().position(), f.InLevel("Dog").transform().position());
  EXPECT_EQ(booms[0]->transform().localScale(), Vec2(0.8f, 0.8f));
  ExpectNear(booms[1]->transform().position(), f.InLevel("Dog2").transform().position());
  EXPECT_EQ(booms[2]->transform().position(), Vec2(0, 0));
  EXPECT_EQ(booms[2]->transform().localScale(), Vec2(3, 3));
  EXPECT_EQ(f.game->gameStage, GameStage::playing);

  f.Frames(40);
  EXPECT_EQ(f.game->gameStage, GameStage::lose);
  EXPECT_EQ(f.Count("stage", "stage", "lose"), 1);
  EXPECT_TRUE(ChildrenNamed(*f.game->_currentLevel, "Boom").empty());
  EXPECT_EQ(f.game->beeSpawn.size(), 3u) << "the hive stopped";
}

}  // namespace
}  // namespace inkwall
