/*
 * Builds small scenes in memory and checks how a child's placement and activation follow from the
 * objects above it, then how lookup and unloading pick objects, and that equal seeds give equal
 * random draws. Each scene test owns its Scene, so nothing carries over between them. Local values
 * are set first and world values read back, which sends every expectation through the whole parent
 * chain.
 */
#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

// Compares within a tolerance because turning by 90 degrees and dividing by a scale are inexact in
// floats.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Transform, WorldPositionFollowsTheParentChain) {
  Scene scene;
  Object& root = scene.CreateObject("root");
  root.transform().SetLocalPosition({1, 2});
  root.transform().SetLocalRotation(90);
  root.transform().SetLocalScale({2, 2});
  Object& child = scene.CreateObject("child", &root.transform());
  child.transform().SetLocalPosition({1, 0});
  // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2, 0),
  // then (0, 2), then (1, 4).
  ExpectNear(child.transform().position(), {1, 4});
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
  ExpectNear(child.transform().lossyScale(), {2, 2});

  child.transform().SetPosition({0, 0});
  ExpectNear(child.transform().position(), {0, 0});
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, -1})), {3, -1});
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPlacement) {
  Scene scene;
  Object& a = scene.CreateObject("a");
  a.transform().SetLocalPosition({5, 0});
  a.transform().SetLocalScale({0.8f, 0.8f});
  Object& b = scene.CreateObject("b");
  b.transform().SetLocalPosition({1, 1});

  // With true the world placement stays and the local one is recomputed: b must end up at local
  // (-5, 1.25) with scale 1.25 to cancel a's offset of 5 and scale of 0.8.
  b.transform().SetParent(&a.transform(), true);
  ExpectNear(b.transform().position(), {1, 1});
  ExpectNear(b.transform().lossyScale(), {1, 1});
  EXPECT_EQ(a.transform().childCount(), 1);
  EXPECT_EQ(&a.transform().GetChild(0), &b.transform());

  b.transform().SetParent(nullptr, true);
  // With false the local (1, 1) stays and the world placement moves: 5 + 0.8 * 1 = 5.8 across and
  // 0.8 up.
  b.transform().SetParent(&a.transform(), false);
  ExpectNear(b.transform().localPosition(), {1, 1});
  ExpectNear(b.transform().position(), {5.8f, 0.8f});
  EXPECT_THROW(a.transform().GetChild(1), std::out_of_range);
  Object& c = scene.CreateObject("c");
  c.transform().SetParent(&a.transform(), false);
  EXPECT_EQ(c.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(a.transform().GetSiblingIndex(), 0) << "among the scene's roots";

  test_support::LogCapture log;
  // b is already a child of a, so this would close a loop. The call is refused: a stays a root and
  // one line is logged.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Transform, MovingUnderAnInactiveParentDeactivates) {
  Scene scene;
  Object& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  Object& o = scene.CreateObject("o");
  o.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  EXPECT_EQ(scene.Find("o"), nullptr);
}

// What a transform reads (its world placement, its activation) is kept between reads: each
// change anywhere up the chain, made after a read, shows at the next one.
TEST(Transform, ReadsFollowEveryChangeUpTheChainAfterThem) {
  Scene scene;
  Object& root = scene.CreateObject("root");
  Object& mid = scene.CreateObject("mid", &root.transform());
  Object& leaf = scene.CreateObject("leaf", &mid.transform());
  leaf.transform().SetLocalPosition({1, 0});
  ExpectNear(leaf.transform().position(), {1, 0});
  EXPECT_TRUE(leaf.activeInHierarchy());

  root.transform().SetLocalPosition({0, 3});
  ExpectNear(leaf.transform().position(), {1, 3});
  mid.transform().SetLocalRotation(90);
  // The leaf's (1, 0) turns to (0, 1) under mid, and root adds (0, 3).
  ExpectNear(leaf.transform().position(), {0, 4});
  root.transform().SetLocalScale({2, 2});
  // Root's scale doubles the turned offset but not root's own position: 3 + 2 * 1 = 5.
  ExpectNear(leaf.transform().position(), {0, 5});
  ExpectNear(leaf.transform().InverseTransformPoint({0, 5}), {0, 0});

  Object& elsewhere = scene.CreateObject("elsewhere");
  elsewhere.transform().SetLocalPosition({10, 0});
  // Mid keeps its local turn but loses root's scale and offset, so the leaf lands at (10, 0) + (0,
  // 1).
  mid.transform().SetParent(&elsewhere.transform(), false);
  ExpectNear(leaf.transform().position(), {10, 1});

  elsewhere.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  mid.transform().SetParent(&root.transform(), false);
  EXPECT_TRUE(leaf.activeInHierarchy());
  root.SetActive(false);
  EXPECT_FALSE(mid.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());
  root.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
}

TEST(Scene, FindsActiveObjectsByNameOrPath) {
  Scene scene;
  Object& level = scene.CreateObject("Level");
  Object& drawing = scene.CreateObject("DrawingManager", &level.transform());
  Object& off = scene.CreateObject("Off", &level.transform());
  off.SetActive(false);
  scene.CreateObject("Inner", &off.transform());
  EXPECT_EQ(scene.Find("DrawingManager"), &drawing);
  EXPECT_EQ(scene.Find("Level/DrawingManager"), &drawing);
  EXPECT_EQ(scene.Find("Inner"), nullptr);
  // Inner is active itself but sits under an inactive parent, which hides it from the scene's
  // lookup. The transform's own Find, used below, still reaches it.
  EXPECT_EQ(scene.Find("Level/Off/Inner"), nullptr);
  EXPECT_EQ(level.transform().Find("Off/Inner")->object().name, "Inner");
}

TEST(Scene, UnloadKeepsWhatSurvivesSceneLoads) {
  Scene scene;
  Object& manager = scene.CreateObject("GameManager");
  manager.dontDestroyOnLoad = true;
  scene.CreateObject("Level");
  scene.UnloadContent();
  // Unloaded objects leave at the end of a frame, so the roots are counted after one has run.
  engine::RunFrame(scene, 1 / 60.0f);
  ASSERT_EQ(scene.roots().size(), 1u);
  EXPECT_EQ(scene.roots()[0]->name, "GameManager");
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int n = a.Range(3, 6);
    EXPECT_EQ(n, b.Range(3, 6));
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 6);
    const float f = a.Range(-1.0f, 1.0f);
    // Draws from b as well, to keep both generators at the same point of the sequence for the next
    // round.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
