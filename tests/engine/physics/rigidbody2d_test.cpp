// Bodies: their types, mass, forces and constraints, and how they follow their transforms.
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Drives bodies through Rigidbody2D and compares the outcome with figures worked out by hand,
// often reading the b2Body as well to see what Box2D really simulates with. Setters are called
// between steps, and several expectations follow with no step in between, so those changes have to
// reach Box2D at once. Expected motion rests on the fixed step of 0.02 s, gravity of 9.81 and
// Box2D's order of integration. Angles are degrees on the engine's side and radians in Box2D.
TEST(Rigidbody2D, EachBodyTypeMovesAsBox2DMovesIt) {
  struct Case {
    RigidbodyType2D type;
    Vec2 velocity;
    Vec2 after;  // one second later
  };
  // Box2D integrates velocity before position: after n steps of h a free fall has gone
  // g h^2 n (n + 1) / 2.
  const float fall = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // The fall comes to about 5.003, not the 4.905 of g t^2 / 2; the tolerance of 1e-3 tells the two
  // apart. A static body ignores the velocity it is given.
  const std::vector<Case> cases = {
      {RigidbodyType2D::Dynamic, {1, 0}, {1, -fall}},
      {RigidbodyType2D::Kinematic, {1, 0}, {1, 0}},
      {RigidbodyType2D::Static, {1, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    PhysicsScene world;
    Object& ball = world.Ball({0, 0}, 0.25f, "ball", c.type);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetVelocity(c.velocity);
    world.Step(50);
    EXPECT_NEAR(body.position().x, c.after.x, 1e-3);
    EXPECT_NEAR(body.position().y, c.after.y, 1e-3);
    EXPECT_EQ(ball.transform().position(), body.position()) << "the transform follows the body";
  }
}

TEST(Rigidbody2D, TypeChangesAtAnyTimeKeepTheSetMass) {
  PhysicsScene world;
  Object& ball = world.Ball({0, 0});
  auto& body = *ball.GetComponent<Rigidbody2D>();
  body.SetMass(3);
  world.Step(10);
  body.SetBodyType(RigidbodyType2D::Static);
  const Vec2 stopped = body.position();
  world.Step(10);
  EXPECT_EQ(body.position(), stopped);
  EXPECT_EQ(body.velocity(), Vec2(0, 0));

  body.SetBodyType(RigidbodyType2D::Kinematic);
  // Set after the type change, because turning static has cleared the velocity.
  body.SetVelocity({0, 1});
  world.Step(10);
  // Ten steps of 0.02 s at a speed of 1 make 0.2.
  EXPECT_NEAR(body.position().y, stopped.y + 0.2f, 1e-4) << "kinematic: its velocity, no gravity";

  // Box2D resets a body's mass when its type changes; the set mass must come back.
  body.SetBodyType(RigidbodyType2D::Dynamic);
  // Read before any step: the type change itself has to put the mass back.
  EXPECT_FLOAT_EQ(body.body()->GetMass(), 3);
  const float y = body.position().y;
  world.Step(10);
  EXPECT_LT(body.position().y, y) << "dynamic again: falls";
}

TEST(Rigidbody2D, AutoMassIsTheCollidersDensityTimesAreaWithTheirCentreAndInertia) {
  PhysicsScene world;
  Object& o = world.scene.CreateObject("compound");
  auto& body = o.AddComponent<Rigidbody2D>();
  body.SetUseAutoMass(true);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize({1, 2});
  box.SetDensity(2);
  // The wheel has no body of its own, so its collider counts towards the parent's body, offset by
  // its local position.
  Object& child = world.scene.CreateObject("wheel", &o.transform());
  child.transform().SetLocalPosition({2, 0});
  child.AddComponent<CircleCollider2D>().SetRadius(0.5f);

  const double pi = std::numbers::pi;
  const double boxMass = 4, wheelMass = pi * 0.25, mass = boxMass + wheelMass;
  // The box is centred on the origin and adds nothing here: 0.785 * 2 / 4.785 is about 0.328.
  const double cx = wheelMass * 2 / mass;
  // Each part's inertia about its own centre plus its mass times the squared distance to the
  // common centre, about 4.39 in all.
  const double inertia =
      boxMass * (1 + 4) / 12 + boxMass * cx * cx + wheelMass * 0.25 / 2 + wheelMass * (2 - cx) * (2 - cx);
  EXPECT_NEAR(body.mass(), mass, 1e-4);
  EXPECT_NEAR(body.centerOfMass().x, cx, 1e-4);
  EXPECT_NEAR(body.centerOfMass().y, 0, 1e-4);
  EXPECT_NEAR(body.inertia(), inertia, 1e-3);
  // What Box2D simulates with.
  EXPECT_NEAR(body.body()->GetMass(), mass, 1e-4);
  EXPECT_NEAR(body.body()->GetLocalCenter().x, cx, 1e-4);
  // Box2D gives the inertia about the body's origin, so the share of the offset centre is taken
  // off before comparing.
  EXPECT_NEAR(body.body()->GetInertia() - mass * cx * cx, inertia, 1e-3);

  box.SetDensity(1);
  EXPECT_NEAR(body.body()->GetMass(), 2 + wheelMass, 1e-4) << "a density change counts at once";
}

TEST(Rigidbody2D, ExplicitMassScalesInertiaAndTheCentreCanBeSet) {
  PhysicsScene world;
  Object& o = world.scene.CreateObject("box");
  auto& body = o.AddComponent<Rigidbody2D>();
  o.AddComponent<BoxCollider2D>();  // 1 x 1, density 1: computed mass 1, inertia 1/6
  EXPECT_FLOAT_EQ(body.mass(), 1) << "the default mass";
  body.SetMass(3);
  EXPECT_FLOAT_EQ(body.body()->GetMass(), 3);
  // The inertia computed from the collider is scaled by set mass over computed mass: 1/6 * 3 / 1.
  EXPECT_NEAR(body.inertia(), 0.5, 1e-5);

  body.SetCenterOfMass({0.5f, 0});
  EXPECT_EQ(body.centerOfMass(), Vec2(0.5f, 0));
  EXPECT_FLOAT_EQ(body.body()->GetLocalCenter().x, 0.5f);
  // Moving the centre leaves the inertia about it at 0.5; the distance of 0.5 from the origin adds
  // 3 * 0.25, making 1.25.
  EXPECT_NEAR(body.body()->GetInertia(), 0.5 + 3 * 0.25, 1e-5) << "Box2D's inertia is about the origin";
  // Box2D resets mass data when rotation is frozen; the set centre and mass stay.
  body.SetFreezeRotation(true);
  EXPECT_FLOAT_EQ(body.body()->GetMass(), 3);
  EXPECT_FLOAT_EQ(body.body()->GetLocalCenter().x, 0.5f);
  // Back to the centre computed from the colliders, which for this box is the origin.
  body.ResetCenterOfMass();
  EXPECT_EQ(body.centerOfMass(), Vec2(0, 0));
}

TEST(Rigidbody2D, ForcesImpulsesGravityScaleAndFrozenRotation) {
  struct Case {
    std::string name;
    std::function<void(Rigidbody2D&)> act;  // before one step, on a 2 kg ball
    Vec2 velocity;                          // after the step
    float angularVelocity;
  };
  // One step of gravity changes the velocity by g * h, about 0.196, whatever the mass.
  const float h = 0.02f, g = 9.81f;
  const std::vector<Case> cases = {
      {"impulse",
       [](Rigidbody2D& b) {
         // An impulse acts at once and is divided by the mass: 2 / 2 gives a speed of 1.
         b.AddForce({2, 0}, ForceMode2D::Impulse);
       },
       {1, -g * h},
       0},
      {"force",
       [](Rigidbody2D& b) {
         // A force acts for the length of the step: 2 / 2 * 0.02 gives 0.02, which is h.
         b.AddForce({2, 0});
       },
       {h, -g * h},
       0},
      {"no gravity", [](Rigidbody2D& b) { b.SetGravityScale(0); }, {0, 0}, 0},
      {"double gravity", [](Rigidbody2D& b) { b.SetGravityScale(2); }, {0, -2 * g * h}, 0},
      {"spin in degrees", [](Rigidbody2D& b) { b.SetAngularVelocity(90); }, {0, -g * h}, 90},
      {"frozen spin",
       [](Rigidbody2D& b) {
         b.SetAngularVelocity(90);
         // Frozen after the spin is set, so freezing has to stop a spin already under way.
         b.SetFreezeRotation(true);
       },
       {0, -g * h},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene world;
    auto& body = *world.Ball({0, 0}).GetComponent<Rigidbody2D>();
    // Set before the case acts, since the expected impulse and force results divide by 2 kg.
    body.SetMass(2);
    c.act(body);
    world.Step();
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4);
    EXPECT_NEAR(body.angularVelocity(), c.angularVelocity, 1e-3);
    // The new velocity already counts in the same step: 90 degrees a second turns the ball by 1.8.
    EXPECT_NEAR(body.rotation(), c.angularVelocity * h, 1e-3);
  }
}

TEST(Rigidbody2D, GameCodeMovingTheTransformMovesTheBody) {
  PhysicsScene world;
  Object& platform = world.scene.CreateObject("platform");
  // Kinematic, so that gravity plays no part and the body moves only as its transform is moved.
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  platform.AddComponent<BoxCollider2D>();
  auto& body = *platform.GetComponent<Rigidbody2D>();

  // A tween moves and turns it between steps.
  platform.transform().SetPosition({2, 1});
  platform.transform().SetRotation(30);
  world.Step();
  EXPECT_NEAR(body.body()->GetPosition().x, 2, 1e-5);
  EXPECT_NEAR(body.body()->GetAngle() * 180 / std::numbers::pi, 30, 1e-4);

  // Re-parenting keeps the world place: the body does not jump.
  Object& carrier = world.scene.CreateObject("carrier");
  carrier.transform().SetPosition({-3, 4});
  carrier.transform().SetRotation(45);
  carrier.transform().SetLocalScale({2, 2});
  // The carrier is moved, turned and scaled first, so keeping the world place takes a new local
  // position and rotation.
  platform.transform().SetParent(&carrier.transform());
  world.Step();
  EXPECT_NEAR(body.position().x, 2, 1e-4);
  EXPECT_NEAR(body.position().y, 1, 1e-4);
  EXPECT_NEAR(body.rotation(), 30, 1e-3);
  // ... and moving the parent takes the body along.
  carrier.transform().SetPosition({-2, 4});
  world.Step();
  // The carrier moved by 1 in world x, and the child moves by the same amount whatever the
  // carrier's rotation and scale: 2 becomes 3.
  EXPECT_NEAR(body.position().x, 3, 1e-4);

  // A dynamic child of a turned, scaled parent writes its world place back correctly.
  Object& ball = world.Ball({0, 10});
  ball.transform().SetParent(&carrier.transform());
  world.Step(5);
  // Under a carrier turned by 45 degrees, a world position written back as a local one would show
  // up as a sideways drift.
  EXPECT_NEAR(ball.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(ball.transform().position().y, ball.GetComponent<Rigidbody2D>()->position().y, 1e-4);
  EXPECT_LT(ball.transform().position().y, 10);
}

TEST(Rigidbody2D, DisabledInactiveOrUnsimulatedBodiesTakeNoPart) {
  const std::vector<std::pair<std::string, std::function<void(Object&, bool)>>> ways = {
      {"component disabled", [](Object& o, bool on) { o.GetComponent<Rigidbody2D>()->SetEnabled(on); }},
      {"object inactive", [](Object& o, bool on) { o.SetActive(on); }},
      {"not simulated", [](Object& o, bool on) { o.GetComponent<Rigidbody2D>()->SetSimulated(on); }},
  };
  for (const auto& [name, set] : ways) {
    SCOPED_TRACE(name);
    PhysicsScene world;
    Object& ball = world.Ball({0, 5});
    // The same b2Body is looked at after switching off and on again, so it has to be kept and
    // disabled, not destroyed and made anew.
    b2Body* body = ball.GetComponent<Rigidbody2D>()->body();
    set(ball, false);
    world.Step(10);
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_EQ(ball.transform().position(), Vec2(0, 5));
    // In the first and third way the collider itself stays enabled; it is hidden because its body
    // takes no part.
    EXPECT_EQ(world.physics.OverlapPoint({0, 5}), nullptr) << "queries do not see it";
    set(ball, true);
    world.Step(10);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_LT(ball.transform().position().y, 5);
  }
}

}  // namespace
}  // namespace engine
