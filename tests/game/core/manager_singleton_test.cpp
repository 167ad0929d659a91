// The managers' Instance convention: the first one woken in a scene wins and is kept across
// its loads; a duplicate is left alone or removes its own object; each scene has its own.
#include "game/core/manager_singleton.h"

#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "tests/support/active_scene.h"

namespace inkwall {
namespace {

// Two small components claim the instance from Awake and keep the answer in `claimed`; one leaves
// a duplicate alone, the other asks for the duplicate's object to be destroyed. The tests then
// check who holds Instance after a load, a frame or the end of a scene. A component added to an
// active object wakes at once, so the order of the AddComponent calls decides the winner unless an
// object is inactive.
constexpr float kFrame = 1 / 60.0f;

class Keeper : public engine::Component, public ManagerSingleton<Keeper> {
 public:
  void Awake() override { claimed = ClaimInstance(*this); }
  bool claimed = false;
};

class SelfRemover : public engine::Component, public ManagerSingleton<SelfRemover> {
 public:
  void Awake() override { claimed = ClaimInstance(*this, OnDuplicate::DestroyObject); }
  bool claimed = false;
};

TEST(ManagerSingleton, FirstWokenWinsAndADuplicateIsLeftUnregistered) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  engine::Object& madeFirst = scene.CreateObject("made first");
  // Made inactive before the component is added, so that Awake waits for SetActive(true). The
  // order of creation and the order of waking are then opposite, and only the second decides who
  // wins.
  madeFirst.SetActive(false);
  Keeper& late = madeFirst.AddComponent<Keeper>();
  Keeper& early = scene.CreateObject("woken first").AddComponent<Keeper>();
  madeFirst.SetActive(true);

  EXPECT_EQ(Keeper::Instance(), &early);
  EXPECT_TRUE(early.claimed);
  EXPECT_FALSE(late.claimed);
  EXPECT_TRUE(early.object().dontDestroyOnLoad);
  EXPECT_FALSE(madeFirst.dontDestroyOnLoad);

  engine::RunFrame(scene, kFrame);
  EXPECT_NE(scene.Find("made first"), nullptr) << "a duplicate stays unless it asks to go";
  // The unload tells the two apart: the duplicate's object was never marked dontDestroyOnLoad and
  // goes, while the winner's stays.
  scene.UnloadContent();
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(scene.Find("made first"), nullptr);
  EXPECT_EQ(Keeper::Instance(), &early);
}

TEST(ManagerSingleton, DuplicateCanDestroyItsOwnObject) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  SelfRemover& first = scene.CreateObject("first").AddComponent<SelfRemover>();
  SelfRemover& second = scene.CreateObject("second").AddComponent<SelfRemover>();
  EXPECT_FALSE(second.claimed);
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(scene.Find("second"), nullptr);
  EXPECT_EQ(SelfRemover::Instance(), &first);
}

TEST(ManagerSingleton, AManagerUnderAParentSurvivesSceneLoadsWithItsRoot) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  engine::Object& root = scene.CreateObject("Managers");
  // The keeper sits on a child object, so it outlives the load only if the parent above it is kept
  // too.
  Keeper& keeper = scene.CreateObject("Sound", &root.transform()).AddComponent<Keeper>();
  scene.UnloadContent();
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(Keeper::Instance(), &keeper);
}

TEST(ManagerSingleton, InstanceEmptiesWithItsSceneAndTheNextManagerClaimsIt) {
  {
    engine::Scene scene;
    test_support::ActiveScene active{scene};
    scene.CreateObject("old").AddComponent<Keeper>();
    ASSERT_NE(Keeper::Instance(), nullptr);
  }
  // With no scene active Instance gives null here, unlike EventDispatcher::Instance, which throws.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  engine::Scene next;
  test_support::ActiveScene active{next};
  Keeper& fresh = next.CreateObject("new").AddComponent<Keeper>();
  EXPECT_TRUE(fresh.claimed);
  EXPECT_EQ(Keeper::Instance(), &fresh);
}

TEST(ManagerSingleton, EachSceneHasItsOwnAndInstanceIsTheActiveScenes) {
  engine::Scene game, preview;
  test_support::ActiveScene active{game};
  Keeper& inGame = game.CreateObject("game's").AddComponent<Keeper>();
  EXPECT_EQ(ManagerSingleton<Keeper>::Of(preview), nullptr) << "another scene has none of its own";
  // The preview is not the active scene, so the claim has to go by the scene the component is in.
  // Going by the active one would make this a duplicate of the game's manager.
  Keeper& inPreview = preview.CreateObject("preview's").AddComponent<Keeper>();
  EXPECT_TRUE(inPreview.claimed) << "the game's manager does not count in another scene";
  EXPECT_EQ(Keeper::Instance(), &inGame);
  EXPECT_EQ(ManagerSingleton<Keeper>::Of(preview), &inPreview);
  preview.Clear();
  EXPECT_EQ(Keeper::Instance(), &inGame) << "a scene that goes takes only its own";
}

}  // namespace
}  // namespace inkwall
