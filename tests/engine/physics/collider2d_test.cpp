// Colliders: their shapes in the body's frame, the body they attach to, and the polygon
// collider's pieces, built at once or grown with a stroke.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/engine/physics/stroke_bands.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// The extent of a collider's shapes in its body's frame, without Box2D's polygon skin.
struct Extent {
  // The bounds start inside out, so the first Add sets both corners. A collider without fixtures
  // leaves lo at 1e9 and hi at -1e9, which fails each comparison instead of passing as an empty
  // box.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  // A circle counts as the square of half-width r around its centre; corners and edge ends use r =
  // 0.
  void Add(Vec2 p, float r = 0) {
    lo = glm::min(lo, p - Vec2{r, r});
    hi = glm::max(hi, p + Vec2{r, r});
  }
};

// Reads the Box2D shapes themselves, whose coordinates are already relative to the body, so the
// body's own position and rotation must not show up in the result. Shape types other than these
// three add nothing.
Extent ExtentOf(const Collider2D& collider) {
  Extent e;
  for (b2Fixture* f : collider.fixtures()) {
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      auto* circle = static_cast<const b2CircleShape*>(shape);
      e.Add(FromB2(circle->m_p), circle->m_radius);
    } else if (shape->GetType() == b2Shape::e_polygon) {
      auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < polygon->m_count; ++i) e.Add(FromB2(polygon->m_vertices[i]));
    } else if (shape->GetType() == b2Shape::e_edge) {
      auto* edge = static_cast<const b2EdgeShape*>(shape);
      e.Add(FromB2(edge->m_vertex1));
      e.Add(FromB2(edge->m_vertex2));
    }
  }
  return e;
}

// An extent does not tell a box from a capsule of the same size, so the shape cases check the
// fixture count and mass beside it.
void ExpectExtent(const Collider2D& collider, Vec2 lo, Vec2 hi) {
  const Extent e = ExtentOf(collider);
  EXPECT_NEAR(e.lo.x, lo.x, 1e-4);
  EXPECT_NEAR(e.lo.y, lo.y, 1e-4);
  EXPECT_NEAR(e.hi.x, hi.x, 1e-4);
  EXPECT_NEAR(e.hi.y, hi.y, 1e-4);
}

// Each case builds one collider on a moved, turned and scaled body. The results are read without a
// step, so the fixtures must exist as soon as the component is added and follow each setter at
// once.
TEST(Collider2D, ShapesTakeOffsetAndTheObjectsScaleInTheBodysFrame) {
  struct Case {
    std::string name;
    Vec2 scale;
    std::function<Collider2D&(Object&)> add;
    Vec2 lo, hi;
    size_t fixtures;
    double mass;  // density 1
  };
  const double pi = std::numbers::pi;
  const std::vector<Case> cases = {
      {"box",
       {2, 3},
       [](Object& o) -> Collider2D& {
         // Size (1, 2) times scale (2, 3) gives 2 x 6, an area of 12. The offset is scaled too:
         // 0.5 becomes 1, so x runs from 0 to 2.
         auto& box = o.AddComponent<BoxCollider2D>();
         box.SetSize({1, 2});
         box.SetOffset({0.5f, 0});
         return box;
       },
       {0, -3},
       {2, 3},
       1,
       12},
      {"circle takes the larger scale",
       {2, 3},
       [](Object& o) -> Collider2D& {
         // The radius takes the larger factor, 0.5 * 3 = 1.5, because a Box2D circle cannot be an
         // ellipse. The offset still scales per axis: the centre is at x = 1 * 2, so x runs from
         // 0.5 to 3.5.
         auto& circle = o.AddComponent<CircleCollider2D>();
         circle.SetOffset({1, 0});
         return circle;
       },
       {0.5f, -1.5f},
       {3.5f, 1.5f},
       1,
       pi * 1.5 * 1.5},
      {"vertical capsule",
       {1, 1},
       [](Object& o) -> Collider2D& {
         // The caps have radius 0.5, which leaves a 1 x 2 middle: area 2 plus one full circle, pi
         // / 4. The fixtures overlap where caps meet the middle, and the mass must count that area
         // once.
         auto& capsule = o.AddComponent<CapsuleCollider2D>();
         capsule.SetSize({1, 3});
         return capsule;
       },
       {-0.5f, -1.5f},
       {0.5f, 1.5f},
       3,
       2 + pi / 4},
      {"horizontal capsule, scaled",
       {2, 1},
       [](Object& o) -> Collider2D& {
         // Scaled to 4 x 1, the capsule has caps of radius 0.5 and a middle of 3 x 1, hence 3 + pi
         // / 4.
         auto& capsule = o.AddComponent<CapsuleCollider2D>();
         capsule.SetSize({2, 1});
         capsule.SetDirection(CapsuleDirection2D::Horizontal);
         return capsule;
       },
       {-2, -0.5f},
       {2, 0.5f},
       3,
       3 + pi / 4},
      {"edge without mass, doubled point welded",
       {2, 2},
       [](Object& o) -> Collider2D& {
         // The third point lies 0.002 from the second after scaling and is welded to it, so four
         // points give two segments instead of three.
         auto& edge = o.AddComponent<EdgeCollider2D>();
         edge.SetPoints(std::vector<Vec2>{{-1, 0}, {0, 0}, {0, 0.001f}, {1, 1}});
         return edge;
       },
       {-2, 0},
       {2, 2},
       2,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene world;
    Object& o = world.scene.CreateObject("shape");
    o.transform().SetPosition({5, 5});
    o.transform().SetRotation(30);  // the body's frame turns with it
    o.transform().SetLocalScale(c.scale);
    o.AddComponent<Rigidbody2D>();
    Collider2D& collider = c.add(o);
    EXPECT_EQ(collider.fixtures().size(), c.fixtures);
    ExpectExtent(collider, c.lo, c.hi);
    EXPECT_NEAR(collider.massSum().mass, c.mass, 1e-4);
  }
}

// Changes to a transform reach the fixtures through a sync, either the one within a step or an
// explicit SyncTransforms, and not at the moment of the change.
TEST(Collider2D, FollowsScaleAndPlaceChangesUnderItsBody) {
  PhysicsScene world;
  Object& body = world.scene.CreateObject("body");
  body.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Object& part = world.scene.CreateObject("part", &body.transform());
  part.transform().SetLocalPosition({1, 0});
  auto& box = part.AddComponent<BoxCollider2D>();
  ExpectExtent(box, {0.5f, -0.5f}, {1.5f, 0.5f});

  // Game code scales and turns the child: the shape follows at the next step.
  part.transform().SetLocalScale({2, 1});
  // Scale applies before rotation: the 2 x 1 box, turned by 90 degrees, is 1 wide and 2 high
  // around (1, 0).
  part.transform().SetLocalRotation(90);
  world.Step();
  ExpectExtent(box, {0.5f, -1}, {1.5f, 1});
  // Scaling the body's own object scales its colliders, including the child's place.
  body.transform().SetLocalScale({2, 2});
  // The sync alone is enough, without a step. The child's place doubles to (2, 0) and its half
  // extents to (1, 2), giving (1, -2) to (3, 2).
  world.physics.SyncTransforms();
  ExpectExtent(box, {1, -2}, {3, 2});
}

// The body is found by walking up from the collider's own object. Without one, attachedRigidbody
// is null, yet the fixtures still exist on a static Box2D body.
TEST(Collider2D, AttachesToTheNearestBodyUpTheTreeOrToTheGround) {
  PhysicsScene world;
  Object& parent = world.scene.CreateObject("parent");
  Object& child = world.scene.CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0});
  auto& circle = child.AddComponent<CircleCollider2D>();
  ASSERT_EQ(circle.fixtures().size(), 1u);
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  EXPECT_EQ(circle.fixtures()[0]->GetBody()->GetType(), b2_staticBody) << "the ground";

  // A body added above takes the collider at once.
  auto& parentBody = parent.AddComponent<Rigidbody2D>();
  EXPECT_EQ(circle.attachedRigidbody(), &parentBody);
  EXPECT_EQ(circle.fixtures()[0]->GetBody(), parentBody.body());
  // The child's circle sits at (1, 0) in the parent's frame and is the body's sole collider, so it
  // sets the centre of mass.
  EXPECT_NEAR(parentBody.centerOfMass().x, 1, 1e-5);

  // A nearer body wins; a collider added before the body on the same object joins it too.
  Object& other = world.scene.CreateObject("other");
  auto& square = other.AddComponent<BoxCollider2D>();
  auto& otherBody = other.AddComponent<Rigidbody2D>();
  EXPECT_EQ(square.attachedRigidbody(), &otherBody);

  // Re-parenting is noticed at the next step; the parent's body loses the collider's mass.
  parentBody.SetUseAutoMass(true);
  // SetParent does not move the fixtures by itself; the next step compares the tree with the
  // attachment. With auto mass on, a body left without colliders reports mass 0.
  child.transform().SetParent(&other.transform());
  world.Step();
  EXPECT_EQ(circle.attachedRigidbody(), &otherBody);
  EXPECT_EQ(circle.fixtures()[0]->GetBody(), otherBody.body());
  EXPECT_FLOAT_EQ(parentBody.mass(), 0);

  // Destroying the body hands its colliders to the next one up (here the ground).
  world.scene.Destroy(otherBody);
  // The destroyed body goes during the step, and both of its colliders must find a new home:
  // square on the same object and circle on the child.
  world.Step();
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  EXPECT_EQ(square.attachedRigidbody(), nullptr);
  ASSERT_EQ(square.fixtures().size(), 1u);
  EXPECT_EQ(square.fixtures()[0]->GetBody()->GetType(), b2_staticBody);

  // Disabled, a collider has no fixtures.
  square.SetEnabled(false);
  EXPECT_TRUE(square.fixtures().empty());
  square.SetEnabled(true);
  EXPECT_EQ(square.fixtures().size(), 1u);
}

// The areas are signed, so a piece wound the other way would lower the sum rather than pass
// unnoticed.
double PiecesArea(const std::vector<ConvexPiece>& pieces) {
  double area = 0;
  for (const auto& piece : pieces) area += SignedArea(piece);
  return area;
}

// Keeps the order of fixtures and vertices for an exact comparison. The cast is unchecked, so pass
// only colliders made of polygon shapes.
std::vector<std::vector<Vec2>> ShapesOf(const Collider2D& collider) {
  std::vector<std::vector<Vec2>> shapes;
  for (b2Fixture* f : collider.fixtures()) {
    auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
    shapes.emplace_back();
    for (int i = 0; i < polygon->m_count; ++i) shapes.back().push_back(FromB2(polygon->m_vertices[i]));
  }
  return shapes;
}

TEST(PolygonCollider2D, ConcavePathBecomesConvexFixturesWithTheOutlinesMass) {
  PhysicsScene world;
  Object& o = world.scene.CreateObject("u");
  auto& body = o.AddComponent<Rigidbody2D>();
  body.SetUseAutoMass(true);
  auto& polygon = o.AddComponent<PolygonCollider2D>();
  polygon.SetDensity(2);
  // A 3 x 2 block with a 1 x 1 notch has area 5, so density 2 gives mass 10; its symmetry puts the
  // centre of mass at x = 1.5.
  const std::vector<Vec2> u{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  polygon.SetPath(u);
  EXPECT_EQ(polygon.path(), u);
  EXPECT_EQ(polygon.fixtures().size(), polygon.pieces().size());
  EXPECT_GE(polygon.pieces().size(), 2u);
  EXPECT_NEAR(body.mass(), 2 * 5, 1e-4);
  EXPECT_NEAR(body.centerOfMass().x, 1.5, 1e-4);
}

TEST(PolygonCollider2D, GrowingBandKeepsEarlierFixturesAndEndsAsAFullBuild) {
  PhysicsScene world;
  // Both strokes get the same place and body settings, so differences can come only from how the
  // band was built.
  auto stroke = [&](const char* name) -> PolygonCollider2D& {
    Object& o = world.scene.CreateObject(name);
    o.transform().SetPosition({0, 3});
    o.AddComponent<Rigidbody2D>().SetUseAutoMass(true);
    return o.AddComponent<PolygonCollider2D>();
  };
  PolygonCollider2D& grown = stroke("grown");
  const std::vector<Vec2> line = testing::Wave(400, 4.0f, 0.6f, 2.0f);
  for (size_t n = 2; n <= line.size(); ++n) {
    // Box2D reuses a destroyed fixture's memory, so kept fixtures are told apart by a mark
    // that a new fixture would not have.
    const size_t before = grown.fixtures().size();
    // The mark is set anew each round, since fixtures made in the last round do not have it yet.
    for (b2Fixture* f : grown.fixtures()) f->SetFriction(0.123f);
    const auto band = testing::BandAround({line.begin(), line.begin() + n}, 0.1f);
    grown.SetBand(band.left, band.right);
    const auto after = grown.fixtures();
    // Counts the marked fixtures at the front. With 10 before and the first unmarked one at index
    // 8, kept is 8 and two were replaced.
    const size_t kept =
        std::find_if(after.begin(), after.end(), [](b2Fixture* f) { return f->GetFriction() != 0.123f; }) -
        after.begin();
    ASSERT_LE(before - kept, 3u) << "replaced more than the tail at " << n << " points";
  }

  const auto band = testing::BandAround(line, 0.1f);
  PolygonCollider2D& built = stroke("built");
  built.SetBand(band.left, band.right);
  // Compared exactly, not within a tolerance: growing point by point must give the same pieces, in
  // the same order, as one full build.
  EXPECT_EQ(grown.pieces(), built.pieces());
  EXPECT_EQ(ShapesOf(grown), ShapesOf(built));
  const Rigidbody2D& a = *grown.attachedRigidbody();
  const Rigidbody2D& b = *built.attachedRigidbody();
  EXPECT_NEAR(a.mass(), b.mass(), 1e-5 * b.mass());
  EXPECT_NEAR(a.mass(), PiecesArea(built.pieces()), 1e-4) << "density 1";
  EXPECT_NEAR(a.centerOfMass().x, b.centerOfMass().x, 1e-4);
  EXPECT_NEAR(a.inertia(), b.inertia(), 1e-4 * b.inertia());
  // Box2D's own mass is checked as well, since the simulation uses that and not the component's
  // figure.
  EXPECT_NEAR(a.body()->GetMass(), b.mass(), 1e-4 * b.mass());
}

}  // namespace
}  // namespace engine
