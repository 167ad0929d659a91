// The generic singleton: finding, creating or refusing its instance, with its log lines;
// what a scene keeps of it is its own.
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "levelled_log.h"
#include "tests/support/active_scene.h"

namespace inkwall {
namespace {

using engine::LogLevel;
using Lines = std::vector<LevelledLog::Line>;

// Each of these types serves a single test, so an instance or a refusal remembered for one type
// cannot change what another test sees.
class Radio : public Singleton<Radio> {};
class Compass : public Singleton<Compass> {};
class Lantern : public Singleton<Lantern> {};
class Beacon : public Singleton<Beacon> {};
class Buoy : public Singleton<Buoy> {};

// Reads its own Instance while it is being created.
class Clock : public Singleton<Clock> {
 public:
  // Runs inside the outer Instance() call, before that call has returned. The nested call must
  // already find this object; if it did not, it would set about creating a second Clock.
  void Awake() override { seenInAwake = Instance(); }
  Clock* seenInAwake = nullptr;
};

TEST(Singleton, CreatesAKeptObjectWhenTheSceneHasNone) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  LevelledLog log;
  Radio* radio = Radio::Instance();
  ASSERT_NE(radio, nullptr);
  // The object's name is the prefix "(singleton) " followed by the type's bare name, although
  // Radio sits in inkwall's unnamed namespace.
  EXPECT_EQ(radio->object().name, "(singleton) Radio");
  EXPECT_TRUE(radio->object().dontDestroyOnLoad);
  EXPECT_EQ(log.lines,
            (Lines{{LogLevel::Info,
                    "[Singleton] An instance of Radio is needed in the scene, so '(singleton) Radio' was "
                    "created and kept across scene loads."}}));

  // With the creation line dropped, the check below sees just what the second call logs, which
  // must be nothing.
  log.lines.clear();
  EXPECT_EQ(Radio::Instance(), radio);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(scene.roots().size(), 1u);
}

TEST(Singleton, InstanceCanBeReadFromTheAwakeOfTheOneBeingCreated) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  Clock* clock = Clock::Instance();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->seenInAwake, clock);
  // The pointers alone could match while a stray second object stayed behind; a single root rules
  // that out.
  EXPECT_EQ(scene.roots().size(), 1u);
}

TEST(Singleton, UsesTheOneAlreadyInTheScene) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  // Placed before the first Instance() call, so the lookup finds it and has no reason to create
  // one.
  Compass& placed = scene.CreateObject("Navigation").AddComponent<Compass>();
  LevelledLog log;
  EXPECT_EQ(Compass::Instance(), &placed);
  EXPECT_EQ(log.lines, (Lines{{LogLevel::Info, "[Singleton] Using instance already created: Navigation"}}));
  EXPECT_EQ(scene.roots().size(), 1u);
  // The keep flag goes with creation. An instance found in the scene keeps its own setting and so
  // its normal lifetime.
  EXPECT_FALSE(placed.object().dontDestroyOnLoad);
}

TEST(Singleton, ReportsMoreThanOneAndUsesTheFirst) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  Lantern& first = scene.CreateObject("first").AddComponent<Lantern>();
  scene.CreateObject("second").AddComponent<Lantern>();
  LevelledLog log;
  EXPECT_EQ(Lantern::Instance(), &first);
  // The error stands alone: the line about using an existing instance is not logged as well.
  EXPECT_EQ(log.lines, (Lines{{LogLevel::Error,
                               "[Singleton] Something went really wrong  - there should never be more than 1 "
                               "singleton! Reopening the scene might fix it."}}));
}

TEST(Singleton, IsNeverCreatedAgainOnceDestroyed) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  Beacon* beacon = Beacon::Instance();
  ASSERT_NE(beacon, nullptr);
  scene.Destroy(beacon->object());
  // Destruction is carried out by the frame, so it has to run before Instance() is asked again.
  engine::RunFrame(scene, 1 / 60.0f);

  LevelledLog log;
  EXPECT_EQ(Beacon::Instance(), nullptr);
  EXPECT_EQ(log.lines,
            (Lines{{LogLevel::Warning,
                    "[Singleton] Instance 'Beacon' already destroyed on application quit. Won't create "
                    "again - returning null."}}));
  // The refusal must also leave no new object behind, not merely return null.
  EXPECT_TRUE(scene.roots().empty());
}

TEST(Singleton, OneDestroyedInAnotherSceneLeavesTheActiveScenesAlone) {
  engine::Scene game;
  test_support::ActiveScene active{game};
  {
    // The inner scope ends the preview and its Buoy before the outer scene asks for one.
    // previewActive is declared after preview and so is torn down first, while the scene it refers
    // to still exists.
    engine::Scene preview;
    test_support::ActiveScene previewActive{preview};
    ASSERT_NE(Buoy::Instance(), nullptr);
  }
  LevelledLog log;
  Buoy* buoy = Buoy::Instance();
  ASSERT_NE(buoy, nullptr) << "the other scene's quitting is not this one's";
  // Compares the owning scene, because a non-null pointer alone would not show which scene the
  // instance belongs to.
  EXPECT_EQ(&buoy->scene(), &game);
}

}  // namespace
}  // namespace inkwall
