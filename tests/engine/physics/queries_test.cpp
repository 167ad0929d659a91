// Point tests and ray casts against the world's colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Lays out static boxes at known places and checks which colliders point tests and ray casts give,
// in what order and through which layer masks. Box makes an object through PhysicsScene::Ground
// and hands back its collider, so that results can be compared by address. Neither test steps the
// scene, so the queries themselves have to take in what was created, moved, disabled or put on
// another layer just before.
Collider2D& Box(PhysicsScene& world, const char* name, Vec2 position, Vec2 size = {1, 1}) {
  return *world.Ground(position, size, name).GetComponent<Collider2D>();
}

TEST(OverlapPoint, GivesTheOldestColliderContainingThePointOnTheMasksLayers) {
  PhysicsScene world;
  const int hidden = *Layers::Declare("Hidden");
  Collider2D& older = Box(world, "older", {0, 0}, {2, 2});
  Collider2D& newer = Box(world, "newer", {1, 0}, {2, 2});
  Box(world, "edge", {5, 0}).object().AddComponent<EdgeCollider2D>();
  // The older box covers x -1 to 1 and the newer 0 to 2: 0.5 lies in both, 1.8 in the newer alone.
  EXPECT_EQ(world.physics.OverlapPoint({0.5f, 0}), &older);
  EXPECT_EQ(world.physics.OverlapPoint({1.8f, 0}), &newer);
  EXPECT_EQ(world.physics.OverlapPoint({9, 9}), nullptr);
  EXPECT_EQ(world.physics.OverlapPoint({5, 0}), world.scene.Find("edge")->GetComponent<BoxCollider2D>())
      << "the box, never the edge";

  older.object().layer = hidden;
  // Bit n of the mask stands for layer n, so this one leaves out just the hidden layer.
  EXPECT_EQ(world.physics.OverlapPoint({0.5f, 0}, ~(1u << hidden)), &newer);
  EXPECT_EQ(world.physics.OverlapPoint({-0.5f, 0}, ~(1u << hidden)), nullptr);
  EXPECT_EQ(world.physics.OverlapPoint({-0.5f, 0}, 1u << hidden), &older);

  // What game code did since the last step counts: a move, a disabled collider.
  newer.object().transform().SetPosition({10, 0});
  EXPECT_EQ(world.physics.OverlapPoint({10, 0}), &newer);
  newer.SetEnabled(false);
  EXPECT_EQ(world.physics.OverlapPoint({10, 0}), nullptr);
}

TEST(RaycastAll, GivesEveryColliderAlongTheSegmentNearestFirstOnce) {
  PhysicsScene world;
  // Made out of order, so that sorting shows.
  Collider2D& far = Box(world, "far", {6, 0});
  Collider2D& near = Box(world, "near", {2, 0});
  Collider2D& middle = Box(world, "middle", {4, 0});
  middle.SetTrigger(true);
  // A concave collider of two pieces that the ray crosses both of: one hit.
  Object& valley = world.scene.CreateObject("valley");
  valley.transform().SetPosition({8, 0});
  valley.AddComponent<PolygonCollider2D>().SetPath(
      std::vector<Vec2>{{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0, 0.2f}, {-0.5f, 1}});

  // At y 0.5 the ray runs level with the tops of the 1 x 1 boxes, and that touch counts as a hit.
  // It leaves the valley at about x 7.81 and enters it again at 8.19.
  const auto hits = world.physics.RaycastAll({0, 0.5f}, {10, 0.5f});
  // An assertion, because the lines below index four hits.
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider.get(), &near);
  EXPECT_EQ(hits[1].collider.get(), &middle) << "triggers count";
  EXPECT_EQ(hits[2].collider.get(), &far);
  EXPECT_EQ(hits[3].collider.get(), valley.GetComponent<Collider2D>());
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4);
  EXPECT_NEAR(hits[0].point.y, 0.5f, 1e-4);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
  // The near box starts at x 1.5 on a segment 10 long: 1.5 / 10.
  EXPECT_NEAR(hits[0].fraction, 0.15f, 1e-4);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  EXPECT_NEAR(hits[3].point.x, 7.5f, 1e-4) << "where the collider is first met";

  const uint32_t notMiddle = ~(1u << Layers::Declare("Skipped").value());
  // Declaring the same name again has to give the same layer, or the mask above would not leave
  // out the middle box.
  middle.object().layer = *Layers::Declare("Skipped");
  EXPECT_EQ(world.physics.RaycastAll({0, 0}, {10, 0}, notMiddle).size(), 3u);
  // Near and middle: without a mask the Skipped layer is still seen.
  EXPECT_EQ(world.physics.RaycastAll({0, 0}, {5, 0}).size(), 2u) << "the segment ends at x 5";
  EXPECT_TRUE(world.physics.RaycastAll({0, 0}, {0, 0}).empty());
}

}  // namespace
}  // namespace engine
