// The bomb: its five-second countdown on the label, the blast that hurts every dog unless the
// stroke lies across the line to one of them, the blast window in which touching it removes
// bees and hurts dogs, the stroke that freezes the blast, and the enemy that blows up the level.
#include "game/actors/bomb_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/actors/bee_movement.h"
#include "level_objects_fixture.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using nlohmann::json;
using F = LevelObjectsFixture;

json Bomb(Vec2 at) {
  return {{"name", "Bomb"},
          {"tag", "bomb"},
          {"transform", {{"position", {at.x, at.y}}}},
          {"components",
           {{{"type", "SpriteRenderer"}},
            {{"type", "Rigidbody2D"}},
            {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.4}}}},
            {{"type", "BombController"},
             {"fields",
              {{"lvController", "."},
               {"text", "Bomb/Label"},
               {"renderSpr", "Bomb"},
               {"bombExplosion", "Blast"}}}}}},
          {"children",
           {{{"name", "Label"}, {"components", {{{"type", "TextRenderer"}, {"fields", {{"text", "5"}}}}}}}}}};
}

// A bomb resting on a ledge (tagged `bombLedge`) between two dogs on ledges of their own, 3
// units to each side and 3 below it.
struct Arena {
  explicit Arena(const std::string& bombLedge = "Wall")
      : f(json{Bomb({0, 0}), F::Dog("Dog0", {-3, -3}), F::Dog("Dog1", {3, -3})}.dump(),
          R"({"player": ["Dog0", "Dog1"]})") {
    f.AddBody(bombLedge, {0, -1.4f}, 1, RigidbodyType2D::Static);
    for (Vec2 ledge : {Vec2{-3, -4.5f}, Vec2{3, -4.5f}}) f.AddBody("Wall", ledge, 1, RigidbodyType2D::Static);
    bomb = f.InLevel("Bomb").GetComponent<BombController>();
  }
  bool DogShown(const char* name) { return f.InLevel(name).activeSelf(); }
  // Runs until the frame in which the bomb explodes.
  void RunToTheBlast() {
    while (!bomb->mIsExposion) f.Frame();
  }

  F f;
  BombController* bomb = nullptr;
};

TEST(Bomb, CountsDownFromFiveAndExplodesAbout5_1SecondsAfterTheStroke) {
  Arena a;
  a.f.RunFor(2);
  EXPECT_FALSE(a.bomb->mIsCountdown) << "still while the player draws";
  a.f.CompleteStroke();
  auto& label = *a.bomb->text;
  std::vector<std::string> shown{label.text};
  float seconds = 0;
  while (a.f.SoundCount("explosion") == 0 && seconds < 6) {
    a.f.Frame();
    seconds += F::kFrame;
    if (label.object().activeSelf() && label.text != shown.back()) shown.push_back(label.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_NEAR(seconds, 5.1f, 2 * F::kFrame);
  EXPECT_TRUE(a.bomb->mIsExposion);
  EXPECT_FALSE(a.bomb->renderSpr->enabled());
  EXPECT_FALSE(label.object().activeSelf());
  EXPECT_NE(a.f.InLevel("Bomb").transform().Find("Blast"), nullptr);
}

TEST(Bomb, HurtsEveryDogUnlessTheStrokeLiesAcrossTheLineToOne) {
  struct Case {
    const char* name;
    const char* tag;  // of a block put at `block`, or nullptr
    Vec2 block;
    bool spared;
  };
  const Case cases[] = {
      {"nothing in the way", nullptr, {}, false},
      {"the stroke across the line to one dog", "drawingobject", {-1.5f, -1.5f}, true},
      {"the stroke beside the lines", "drawingobject", {0, 2.5f}, false},
      {"a wall across the line", "Wall", {-1.5f, -1.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arena a;
    if (c.tag) a.f.AddBody(c.tag, c.block, 0.5f, RigidbodyType2D::Static);
    a.f.CompleteStroke();
    a.RunToTheBlast();
    EXPECT_TRUE(a.DogShown("Dog0") && a.DogShown("Dog1")) << "the blast takes 0.2 seconds";
    a.f.RunFor(0.3f);
    EXPECT_EQ(a.DogShown("Dog0"), c.spared);
    EXPECT_EQ(a.DogShown("Dog1"), c.spared);
    EXPECT_FALSE(a.bomb->mIsExposion);
    EXPECT_FALSE(a.bomb->GetComponent<engine::CircleCollider2D>()->enabled()) << "spent";
    a.f.RunFor(0.6f);
    EXPECT_EQ(a.f.stages, c.spared ? std::vector<std::string>{} : std::vector<std::string>{"lose"});
  }
}

// A bee that touches the bomb, registered with the game as a hive would.
BeeMovement& AddBee(F& f, Vec2 at) {
  auto& body = f.AddBody("bee", at, 0.15f);
  body.SetGravityScale(0);
  auto& bee = body.object().AddComponent<BeeMovement>();
  f.game->AddBee(body.object(), bee);
  return bee;
}

TEST(Bomb, InItsBlastWindowRemovesBeesAndHurtsDogsThatTouchItAndAfterItNothing) {
  Arena a;
  a.f.CompleteStroke();
  a.RunToTheBlast();
  BeeMovement& early = AddBee(a.f, {0.45f, 0.1f});
  a.f.InLevel("Dog0").transform().SetPosition({-0.85f, 0});
  a.f.Frame();
  a.f.Frame();
  EXPECT_FALSE(early.object().activeSelf());
  EXPECT_TRUE(a.f.game->beeSpawn.empty());
  EXPECT_FALSE(a.DogShown("Dog0")) << "hurt by the touch";
  EXPECT_TRUE(a.DogShown("Dog1")) << "the blast from afar comes only at the end of the window";

  a.f.RunFor(0.3f);
  BeeMovement& late = AddBee(a.f, {-0.45f, 0.1f});
  a.f.Frame();
  a.f.Frame();
  EXPECT_TRUE(late.object().activeSelf()) << "a spent bomb is harmless to touch";
}

TEST(Bomb, TheStrokeMeetingTheBlastFreezesItForGood) {
  Arena a;
  a.f.CompleteStroke();
  a.RunToTheBlast();
  a.f.AddBody("drawingobject", {0, 0.7f}, 0.4f).SetGravityScale(0);
  a.f.RunFor(1);
  EXPECT_EQ(a.f.tweens.activeCount(), 0);
  EXPECT_TRUE(a.bomb->mIsExposion) << "the blast never ends";
  EXPECT_TRUE(a.DogShown("Dog0") && a.DogShown("Dog1")) << "so it hurts no dog from afar";
  BeeMovement& bee = AddBee(a.f, {0.5f, 0.1f});
  a.f.Frame();
  a.f.Frame();
  EXPECT_FALSE(bee.object().activeSelf()) << "and stays deadly to touch";
}

TEST(Bomb, MeetingAnEnemyBlowsUpTheWholeLevelOnce) {
  // The bomb rests on the enemy: they touch as soon as the bomb may fall.
  Arena a("enemy");
  BeeMovement& bee = AddBee(a.f, {0, 5});
  a.f.CompleteStroke();
  a.f.Frame();
  a.f.Frame();
  EXPECT_FALSE(a.DogShown("Dog0"));
  EXPECT_FALSE(a.DogShown("Dog1"));
  EXPECT_FALSE(bee.object().activeSelf());
  EXPECT_EQ(a.f.SoundCount("explosion"), 1);
  EXPECT_FALSE(a.bomb->renderSpr->enabled());
  EXPECT_FALSE(a.bomb->text->object().activeSelf());
  a.f.RunFor(7);
  EXPECT_EQ(a.f.stages, std::vector<std::string>{"lose"});
  EXPECT_EQ(a.f.SoundCount("explosion"), 1) << "the countdown does not go on to a blast of its own";
}

}  // namespace
}  // namespace inkwall
