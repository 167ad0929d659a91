// The dog: its look by the stored skin, its release when the stroke completes, its attack
// points, and the contact rules with their faces, sounds, vibration and the loss they lead to.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/frame.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/content/component_registry.h"
#include "engine/content/instantiate.h"
#include "engine/content/template_library.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/registry/engine_components.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/actors/dog_components.h"
#include "game/actors/player.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"
#include "game/level/level_components.h"
#include "game/level/level_controller.h"

namespace inkwall {
namespace {

using engine::Vec2;
using nlohmann::json;

// Every frame lasts this long, so frame counts turn into seconds: 31 frames are 0.517 s, just past
// the half second between a hurt and the loss it leads to.
constexpr float kFrame = 1 / 60.0f;

// The name given here comes back in the trace's sound records, which is how a test tells which
// clips played.
std::shared_ptr<const engine::AudioClip> Clip(std::string name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), 0.2f});
}

// A dog with two attack points and `looks` looks, static until it is released.
json DogJson(const std::string& name, Vec2 at, int looks, bool inLevel) {
  // An explicit array keeps `skins` an empty list when `looks` is 0; a default json value would be
  // null.
  json skins = json::array();
  for (int k = 0; k < looks; ++k) skins.push_back("Look" + std::to_string(k));
  // Paths run from the template's root: the level's, or the dog's own.
  const std::string prefix = inLevel ? name + "/" : "";
  json fields = {{"randomTarget", {prefix + "PointA", prefix + "PointB"}}, {"skins", skins}};
  // A dog built on its own has no level above it, so the field is left out; inside a level "."
  // leads to the root that holds the LevelController.
  if (inLevel) fields["lvController"] = ".";
  return {{"name", name},
          {"tag", "player"},
          {"transform", {{"position", {at.x, at.y}}}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", "Static"}}}},
            {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}}}},
            {{"type", "Player"}, {"fields", fields}}}},
          {"children",
           {{{"name", "PointA"}, {"transform", {{"position", {0, 1.5}}}}},
            {{"name", "PointB"}, {"transform", {{"position", {1.5, 0}}}}}}}};
}

// A level with two dogs, the game manager, a sound controller whose three dog sounds are
// named clips, and the sound, vibration and stage records of the trace.
class DogTest : public testing::Test {
 protected:
  DogTest() {
    // These hooks are global and point into this fixture, so they are in place before the first
    // object is created.
    engine::Scene::SetActive(&scene);
    engine::Prefs::Use(&store);
    engine::AudioBackend::Use(&backend);
    // Records of other types are dropped. A vibration is kept whole because its length is checked,
    // the other two as a single string.
    engine::Trace::SetSink([this](std::string_view type, const json& fields) {
      if (type == "sound") sounds.push_back(fields["name"]);
      if (type == "vibrate") vibrations.push_back(fields);
      if (type == "stage") stages.push_back(fields["stage"]);
    });
    engine::RegisterEngineComponents(registry);
    RegisterLevelComponents(registry);
    RegisterDogComponents(registry);
    // Each look sits off-centre and scaled in its template, so that placing it shows.
    for (int k = 0; k < Player::kSkinCount; ++k)
      library.LoadText(json{{"name", "Look" + std::to_string(k)},
                            {"transform", {{"position", {2, 3}}, {"scale", {2, 2}}}},
                            {"components", {{{"type", "Animator"}}}}}
                           .dump(),
                       "Look.json");
    library.LoadText(R"({"name": "Boom"})", "Boom.json");
    library.LoadText(json{{"name", "Level"},
                          {"components",
                           {{{"type", "LevelController"},
                             {"fields",
                              {{"player", {"Dog", "Dog2"}},
                               {"ExplosionFX", "Boom"},
                               {"isPlayerFreezeAfterDraw", false}}}}}},
                          {"children",
                           {DogJson("Dog", {-2, 0}, Player::kSkinCount, true),
                            DogJson("Dog2", {2, 0}, Player::kSkinCount, true)}}}
                         .dump(),
                     "Level.json");

    auto& sound = scene.CreateObject("SoundController").AddComponent<SoundController>();
    sound.BeeHit = {Clip("bee_hit"), 1};
    sound.BeeHitDog = {Clip("bee_hit_dog"), 1};
    sound.DogHitenemy = {Clip("dog_hit_enemy"), 1};
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  }
  ~DogTest() override {
    // The scene goes first, while store and backend are still installed, in case an object needs
    // them as it is destroyed. The sink captures `this`, so leaving it set would let a later test
    // call into a dead fixture.
    scene.Clear();
    engine::Trace::SetSink({});
    engine::AudioBackend::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }

  // Builds the level and lets everything start; the level is then being played.
  void BuildLevel() {
    level = &engine::Instantiate(scene, library.Get("Level"), Vec2{0, 0});
    game->_currentLevel = level->handle();
    controller = level->GetComponent<LevelController>();
    dog = level->transform().Find("Dog")->object().GetComponent<Player>();
    dog2 = level->transform().Find("Dog2")->object().GetComponent<Player>();
    // One frame lets the components start before play begins. Forget comes last, so the lists hold
    // nothing of the set-up and a test can compare them whole.
    Frames(1);
    game->SetStage(GameStage::playing);
    Forget();
  }
  // Removes the level and what it holds before the next one is built.
  void DropLevel() {
    // Afterwards level, controller, dog and dog2 still hold the old addresses; BuildLevel must set
    // them again before they are used.
    scene.Destroy(*level);
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(scene, kFrame);
  }
  void Forget() {
    sounds.clear();
    vibrations.clear();
    stages.clear();
  }
  // Puts a still body with `tag` onto `target`, overlapping it, and runs the frame in
  // which their contact begins. It belongs to the level, so it goes with it.
  void Touch(const Player& target, const std::string& tag, bool trigger = false) {
    engine::Object& toucher = scene.CreateObject("Toucher", &level->transform());
    toucher.tag = tag;
    // The dog's radius of 0.5 and the toucher's 0.3 add up to 0.8, more than the 0.6 between their
    // centres, so the circles overlap by 0.2 without either having to move.
    toucher.transform().SetPosition(target.transform().position() + Vec2{0, 0.6f});
    toucher.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    auto& collider = toucher.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.3f);
    collider.SetTrigger(trigger);
    // Physics advances in steps of 0.02 s, longer than a frame of 0.0167 s, so a single frame may
    // contain no step. Two frames span 0.033 s and contain at least one.
    Frames(2);
  }
  static std::string Face(const Player& player) { return player.mAnimator->currentState(); }

  engine::MemoryStore store;
  engine::NullAudioBackend backend;
  engine::Scene scene;
  // Order matters: physics is built on scene and library on registry, so each follows what it
  // refers to and is destroyed before it.
  engine::PhysicsWorld physics{scene};
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
  GameManager* game = nullptr;
  engine::Object* level = nullptr;
  LevelController* controller = nullptr;
  Player* dog = nullptr;
  Player* dog2 = nullptr;
  // The trace sink appends to these three lists as records arrive, so comparing a list checks the
  // sequence as well as the content.
  std::vector<std::string> sounds;
  std::vector<json> vibrations;
  std::vector<std::string> stages;
};

// A stored number the dog has no look for falls back to Look0: -1, 5 and 7 with five looks, and
// also 3 with two looks, a number that would suit the other dogs.
TEST_F(DogTest, WearsTheStoredSkinElseLookZero) {
  struct Case {
    std::optional<int> stored;
    int looks;
    int expected;
  };
  const Case cases[] = {
      {std::nullopt, 5, 0}, {0, 5, 0}, {1, 5, 1}, {3, 5, 3}, {4, 5, 4}, {5, 5, 0}, {7, 5, 0},
      {-1, 5, 0},           {3, 2, 0}};
  for (const Case& c : cases) {
    const std::string label =
        (c.stored ? std::to_string(*c.stored) : "absent") + " of " + std::to_string(c.looks);
    SCOPED_TRACE(label);
    store.DeleteAll();
    if (c.stored) store.SetInt(Data::GAME_SKIN, *c.stored);
    // The label makes each template name unique, such as "Solo3 of 2", so no case picks up a dog
    // loaded for an earlier one.
    library.LoadText(DogJson("Solo" + label, {1, 1}, c.looks, false).dump(), "Solo.json");
    engine::Object& solo = engine::Instantiate(scene, library.Get("Solo" + label), Vec2{1, 1});
    Frames(1);

    const std::string wanted = "Look" + std::to_string(c.expected);
    engine::Transform* look = solo.transform().Find(wanted);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(solo.transform().childCount(), 3);  // the two attack points and one look
    // The template puts the look at (2, 3) with scale 2, so these values show that wearing it
    // resets both offset and scale.
    EXPECT_EQ(look->localPosition(), (Vec2{0, 0}));
    EXPECT_EQ(look->localScale(), (Vec2{1, 1}));
    const Player& player = *solo.GetComponent<Player>();
    EXPECT_EQ(player.mAnimator.get(), look->object().GetComponent<engine::Animator>());
    EXPECT_EQ(Face(player), "idle");
  }
}

TEST_F(DogTest, ReleasesItselfWhenTheStrokeCompletes) {
  BuildLevel();
  auto* body = dog->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static);
  // This level leaves its dogs alone (isPlayerFreezeAfterDraw cleared): each dog's own
  // subscription releases it.
  controller->OnDrawComplete.Invoke();
  // No frame runs between the event and this check, so the release has to happen inside Invoke
  // itself.
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(dog2->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(DogTest, OffersItsAttackPointsAndItsPosition) {
  BuildLevel();
  level->transform().SetLocalScale({0.8f, 0.8f});
  // World positions after scaling the root by 0.8: PointA is (-2 + 0, 1.5) * 0.8 = (-1.6, 1.2),
  // PointB is (-2 + 1.5, 0) * 0.8 = (-0.4, 0). Unscaled results would match neither.
  const Vec2 points[] = {{-1.6f, 1.2f}, {-0.4f, 0}};
  int hits[2] = {0, 0};
  for (int i = 0; i < 100; ++i) {
    const Vec2 p = dog->RandomTarget();
    for (int k = 0; k < 2; ++k)
      if (std::abs(p.x - points[k].x) < 1e-5f && std::abs(p.y - points[k].y) < 1e-5f) ++hits[k];
  }
  // The sum shows that each draw landed on one of the two points. With an even choice a point
  // expects 50 hits with a standard deviation of 5, so the bound of 20 is six deviations away and
  // chance will hardly ever break it.
  EXPECT_EQ(hits[0] + hits[1], 100);
  EXPECT_GT(hits[0], 20);
  EXPECT_GT(hits[1], 20);
  // FirstTarget is the dog's own position, -2 * 0.8 = -1.6 at height 0, and not the first attack
  // point, which lies at height 1.2.
  EXPECT_NEAR(dog->FirstTarget().x, -1.6f, 1e-5f);
  EXPECT_NEAR(dog->FirstTarget().y, 0, 1e-5f);
}

TEST_F(DogTest, FirstStingPlaysThreeSoundsAndLosesHalfASecondLater) {
  BuildLevel();
  Touch(*dog, "bee");
  EXPECT_EQ(sounds, (std::vector<std::string>{"bee_hit", "bee_hit_dog", "dog_hit_enemy"}));
  EXPECT_EQ(dog->_status, FaceStatus::hit);
  EXPECT_TRUE(dog->mIsLose);
  EXPECT_EQ(Face(*dog), "cry_2");

  // A second sting before the loss repeats only the cry's own sound, and the stung dog
  // stays in play.
  Frames(8);
  // Only the sounds are cleared; the stage list is kept, so a loss that came too early would still
  // show below.
  sounds.clear();
  Touch(*dog, "bee");
  EXPECT_EQ(sounds, (std::vector<std::string>{"dog_hit_enemy"}));
  EXPECT_TRUE(dog->object().activeSelf());

  Frames(18);  // 0.47 s after the first sting
  EXPECT_TRUE(stages.empty());
  // The second sting came about ten frames after the first. These frames bring it to some 0.6 s of
  // age, so its own half second has run out too before the losses are counted.
  Frames(20);
  // Two lose routines ran; the level is lost once.
  EXPECT_EQ(stages, (std::vector<std::string>{"lose"}));
}

TEST_F(DogTest, HazardsMakeTheDogExplodeAndLoseTheLevel) {
  // The thorn is a trigger and the other two are solid, so both kinds of contact have to reach the
  // same rule.
  const std::pair<const char*, bool> hazards[] = {{"enemy", false}, {"thorn", true}, {"spider", false}};
  for (const auto& [tag, trigger] : hazards) {
    SCOPED_TRACE(tag);
    BuildLevel();
    Touch(*dog, tag, trigger);
    EXPECT_EQ(dog->_status, FaceStatus::worried);
    EXPECT_TRUE(dog->mIsLose);
    EXPECT_EQ(Face(*dog), "cry_1");
    EXPECT_EQ(sounds, (std::vector<std::string>{"dog_hit_enemy"}));
    // The dog is switched off, not destroyed, which is why its fields and its animator can still
    // be read here.
    EXPECT_FALSE(dog->object().activeSelf());
    ASSERT_NE(level->transform().Find("Boom"), nullptr);
    EXPECT_EQ(level->transform().Find("Boom")->position(), (Vec2{-2, 0}));
    // The loss must arrive although the dog that caused it is already inactive.
    Frames(31);
    EXPECT_EQ(stages, (std::vector<std::string>{"lose"}));
    DropLevel();
  }
}

TEST_F(DogTest, HarmlessContactsOnlyReplayTheFace) {
  BuildLevel();
  // A bomb counts only once it has exploded; one that has not is as harmless as the ground.
  for (const char* tag : {"Untagged", "bomb", "drawingobject"}) {
    SCOPED_TRACE(tag);
    // Touch adds no BombController, so for "bomb" the dog meets the bare tag and must take it as
    // not exploded.
    Touch(*dog, tag);
    EXPECT_EQ(dog->_status, FaceStatus::idle);
    EXPECT_FALSE(dog->mIsLose);
    EXPECT_EQ(Face(*dog), "idle");
  }
  // 40 frames are 0.67 s, longer than the half second a loss takes, so one set off by a touch
  // would have shown by now.
  Frames(40);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(vibrations.empty());
  EXPECT_TRUE(stages.empty());
}

TEST_F(DogTest, BombBlastHurtsWithoutMarkingTheDogLost) {
  BuildLevel();
  // The hit is delivered by a direct call, with no contact involved. The level is still lost half
  // a second later, so that loss does not depend on mIsLose.
  dog->GetHit();
  EXPECT_EQ(dog->_status, FaceStatus::worried);
  EXPECT_FALSE(dog->mIsLose);
  EXPECT_FALSE(dog->object().activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{"dog_hit_enemy"}));
  Frames(31);
  EXPECT_EQ(stages, (std::vector<std::string>{"lose"}));
}

TEST_F(DogTest, IgnoresContactsOnceTheLevelIsOver) {
  struct Case {
    GameStage stage;
    bool alreadyLost;
    const char* tag;
  };
  // Either sign is enough: a stage of win or lose while the dog's own flag is clear, or the flag
  // set while the stage is neither of them.
  const Case cases[] = {{GameStage::win, false, "bee"},  {GameStage::win, false, "enemy"},
                        {GameStage::lose, false, "bee"}, {GameStage::lose, false, "thorn"},
                        {GameStage::idle, true, "bee"},  {GameStage::idle, true, "spider"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.stage)) + " " + c.tag);
    BuildLevel();
    game->SetStage(c.stage);
    dog->mIsLose = c.alreadyLost;
    // BuildLevel has set the stage to playing, so the case's stage and flag go in after it. Forget
    // then drops what SetStage recorded, and a record found later stems from the touch.
    Forget();
    Touch(*dog, c.tag);
    EXPECT_EQ(dog->_status, FaceStatus::idle);
    EXPECT_EQ(dog->mIsLose, c.alreadyLost);
    EXPECT_EQ(Face(*dog), "idle");
    EXPECT_TRUE(dog->object().activeSelf());
    Frames(40);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(vibrations.empty());
    EXPECT_TRUE(stages.empty());
    DropLevel();
  }
}

TEST_F(DogTest, OneOfTwoDogsStungLosesTheLevelAndTheOtherKeepsItsFace) {
  BuildLevel();
  Touch(*dog, "bee");
  Frames(35);
  EXPECT_EQ(stages, (std::vector<std::string>{"lose"}));
  EXPECT_EQ(game->gameStage, GameStage::lose);
  EXPECT_EQ(dog2->_status, FaceStatus::idle);
  EXPECT_FALSE(dog2->mIsLose);
  EXPECT_EQ(Face(*dog2), "idle");
  EXPECT_TRUE(dog2->object().activeSelf());
  // Once lost, a sting on the other dog changes nothing.
  Forget();
  // dog2's own flag is still clear, so it is the lost stage that makes it ignore this bee.
  Touch(*dog2, "bee");
  EXPECT_EQ(dog2->_status, FaceStatus::idle);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(DogTest, VibratesOnlyWhenVibrationIsOn) {
  struct Case {
    std::optional<int> stored;
    const char* tag;
    bool vibrates;
  };
  // An absent setting counts as on; 0 and -1 both count as off.
  const Case cases[] = {{std::nullopt, "bee", true}, {1, "bee", true},   {0, "bee", false},
                        {-1, "bee", false},          {1, "enemy", true}, {0, "enemy", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE((c.stored ? std::to_string(*c.stored) : "absent") + " " + c.tag);
    store.DeleteAll();
    if (c.stored) store.SetInt(Data::IS_VIBRATE_ON, *c.stored);
    BuildLevel();
    Touch(*dog, c.tag);
    if (c.vibrates) {
      // A bee sets off three sounds but a single vibration. The size is asserted because the next
      // line reads the first element.
      ASSERT_EQ(vibrations.size(), 1u);
      EXPECT_EQ(vibrations[0], json({{"ms", 100}}));
    } else {
      EXPECT_TRUE(vibrations.empty());
    }
    // Sounds do not depend on the vibration setting. The list must not be empty, as back() on an
    // empty vector is undefined; the last entry is the same for a bee, which plays three sounds,
    // and an enemy, which plays one.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "dog_hit_enemy");
    DropLevel();
  }
}

}  // namespace
}  // namespace inkwall
