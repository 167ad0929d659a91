// Contact and trigger callbacks: who hears them, when, in what order, what they may do, and
// how layers keep colliders apart.
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/engine/physics/stroke_bands.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using testing::PhysicsScene;
using Journal = std::vector<std::string>;

// Notes each callback as "<object> hit <other>" or "<object> entered <other>", checks that it
// comes after Box2D's step with the transforms already written, and runs an optional reaction.
class ContactRecorder : public Component {
 public:
  // Keeps references, so the journal and the world must live as long as callbacks can come.
  ContactRecorder(Journal& journal, PhysicsWorld& world) : journal_(journal), world_(world) {}

  // Runs after the journal entry and the copy are made, so a reaction that destroys or changes
  // things cannot lose the record.
  std::function<void(const Collision2D&)> onCollision;
  std::vector<Collision2D> collisions;

  void OnCollisionEnter2D(const Collision2D& collision) override {
    Check();
    journal_.push_back(object().name + " hit " + collision.gameObject()->name);
    collisions.push_back(collision);
    if (onCollision) onCollision(collision);
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    Check();
    journal_.push_back(object().name + " entered " + other.object().name);
  }

 private:
  // Box2D forbids creating or destroying bodies and fixtures while its world is locked. Callbacks
  // that may do so therefore have to run after the step. The position is compared exactly, as the
  // transform must hold the body's new place by then.
  void Check() {
    EXPECT_FALSE(world_.box2d().IsLocked()) << "a callback inside Box2D's step";
    if (auto* body = GetComponent<Rigidbody2D>()) {
      EXPECT_EQ(transform().position(), body->position());
    }
  }
  Journal& journal_;
  PhysicsWorld& world_;
};

// Bundles a physics scene with one journal shared by its recorders, so the order of entries shows
// the order of callbacks across objects.
struct ContactScene : PhysicsScene {
  Journal journal;
  ContactRecorder& Record(Object& o) { return o.AddComponent<ContactRecorder>(journal, physics); }
  // Steps until something is noted (at most two seconds).
  void StepUntilNoted() {
    // Gives up quietly after 100 steps, so the caller must check the journal itself.
    for (int i = 0; i < 100 && journal.empty(); ++i) Step();
  }
};

TEST(Contacts, BeginCallbacksReachBothSidesAfterTheStepOnceInCreationOrder) {
  ContactScene world;
  world.Record(world.Ground());
  // Three balls made in a row, each overlapping the ground and its neighbour: all their
  // contacts begin in the first step. Box2D finds the newest first; callbacks follow the
  // order the colliders were made in (by pair), one per pair, the lower one's side first.
  for (int i = 0; i < 3; ++i) world.Record(world.Ball({0.4f * i, 0.7f}, 0.25f, std::string(1, "pqr"[i])));
  world.Step();
  // Five pairs touch, each told to both sides, making ten entries. Neighbours 0.4 apart overlap,
  // as their diameter is 0.5, while p and r are 0.8 apart and do not meet.
  EXPECT_EQ(world.journal,
            (Journal{"ground hit p", "p hit ground", "ground hit q", "q hit ground", "ground hit r",
                     "r hit ground", "p hit q", "q hit p", "q hit r", "r hit q"}));
  world.Step(50);
  EXPECT_EQ(world.journal.size(), 10u) << "resting on the ground begins nothing new";
}

// In a Collision2D, the plain names (collider, rigidbody) mean the other side and the "other"
// names mean the receiver's own. Each side therefore gets a mirrored copy.
TEST(Contacts, EachSideLearnsTheOtherSideAndWhereTheyMet) {
  ContactScene world;
  auto& ground = world.Record(world.Ground());
  Object& ball = world.Ball({0, 2});
  auto& fromBall = world.Record(ball);
  world.StepUntilNoted();
  // Checked with ASSERT because the entries are indexed right below.
  ASSERT_EQ(fromBall.collisions.size(), 1u);
  ASSERT_EQ(ground.collisions.size(), 1u);
  const Collision2D& b = fromBall.collisions[0];
  const Collision2D& g = ground.collisions[0];
  EXPECT_EQ(b.collider.get(), g.otherCollider.get());
  EXPECT_EQ(b.otherCollider.get(), ball.GetComponent<Collider2D>());
  EXPECT_FALSE(b.rigidbody) << "the ground has no body";
  EXPECT_EQ(b.otherRigidbody.get(), ball.GetComponent<Rigidbody2D>());
  EXPECT_EQ(g.rigidbody.get(), ball.GetComponent<Rigidbody2D>());
  ASSERT_FALSE(b.contacts.empty());
  ASSERT_FALSE(g.contacts.empty());
  EXPECT_NEAR(b.contacts[0].point.y, 0.5f, 0.02f);
  EXPECT_NEAR(b.contacts[0].normal.y, 1, 1e-4) << "from the ground towards the ball";
  EXPECT_NEAR(g.contacts[0].normal.y, -1, 1e-4);
  // The velocity is the other side's minus the receiver's own: a ground at rest minus a falling
  // ball points up.
  EXPECT_GT(b.relativeVelocity.y, 3) << "the ground comes up at the falling ball";
  EXPECT_EQ(g.relativeVelocity, -b.relativeVelocity);
}

// Callbacks count pairs of colliders, while Box2D counts pairs of fixtures. Several contacts, or a
// contact made again on a rebuilt fixture, must not begin the collision twice.
TEST(Contacts, ManyFixturesOfOneColliderBeginOnceAndRebuildingThemBeginsNothing) {
  ContactScene world;
  // A valley between two convex pieces: the ball touches both.
  Object& valley = world.scene.CreateObject("valley");
  valley.AddComponent<PolygonCollider2D>().SetPath(
      std::vector<Vec2>{{-2, -1}, {2, -1}, {2, 1}, {0, 0}, {-2, 1}});
  ASSERT_EQ(valley.GetComponent<PolygonCollider2D>()->fixtures().size(), 2u);
  world.Record(world.Ball({0, 1}));
  world.Step(100);
  // The contact list also holds pairs whose bounding boxes merely overlap, so the touching ones
  // are counted apart. Two are needed for the single journal entry to prove anything.
  int touching = 0;
  for (b2Contact* c = world.physics.box2d().GetContactList(); c; c = c->GetNext())
    touching += c->IsTouching();
  EXPECT_EQ(touching, 2);
  EXPECT_EQ(world.journal, (Journal{"ball hit valley"}));

  // A stroke growing under a resting ball replaces the fixture it rests on, again and again.
  world.journal.clear();
  Object& stroke = world.scene.CreateObject("stroke");
  auto& band = stroke.AddComponent<PolygonCollider2D>();
  // The line first ends at x = 6, close to the rider at 5.8, so the ball rests on the tail that
  // growth rebuilds.
  std::vector<Vec2> line = testing::Sample({{5, 0}, {6, 0}}, 0.05f);
  auto draw = [&] {
    const auto b = testing::BandAround(line, 0.1f);
    band.SetBand(b.left, b.right);
  };
  draw();
  world.Record(world.Ball({5.8f, 0.5f}, 0.25f, "rider"));
  world.Step(50);
  EXPECT_EQ(world.journal, (Journal{"rider hit stroke"}));
  for (int i = 1; i <= 20; ++i) {
    // Twenty points, 0.05 apart, carry the end from 6 to 7. A step follows each redraw, so a false
    // new beginning would be noted.
    line.push_back({6 + 0.05f * i, 0});
    draw();
    world.Step();
  }
  EXPECT_EQ(world.journal, (Journal{"rider hit stroke"}));
}

// One trigger flag, on either side, is enough to turn the pair into a trigger pair. The journal is
// compared whole, so a "hit" entry beside the "entered" ones would fail too.
TEST(Contacts, TriggersTellBothSidesOnceAndLetBodiesThrough) {
  struct Case {
    std::string name;
    bool zoneIsTrigger, ballIsTrigger;
    Journal expected;
  };
  const std::vector<Case> cases = {
      {"trigger zone", true, false, {"zone entered ball", "ball entered zone"}},
      {"trigger ball", false, true, {"zone entered ball", "ball entered zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactScene world;
    Object& zone = world.Ground({0, -1}, {4, 0.5f}, "zone");
    // Both flags are set before the first step, so the pair cannot begin as a solid collision.
    zone.GetComponent<Collider2D>()->SetTrigger(c.zoneIsTrigger);
    world.Record(zone);
    Object& ball = world.Ball({0, 1});
    ball.GetComponent<Collider2D>()->SetTrigger(c.ballIsTrigger);
    world.Record(ball);
    world.Step(75);
    EXPECT_EQ(world.journal, c.expected);
    EXPECT_LT(ball.transform().position().y, -3) << "fell through";
  }
}

// The mover would travel 3 units in 75 steps of 0.02 s, from x = -2 to 1. It thus runs into the
// other ball in all three cases, and a count of 0 means the meeting was not reported.
TEST(Contacts, KinematicBodiesMeetOnlyDynamicOnes) {
  struct Case {
    RigidbodyType2D other;
    size_t callbacks;
  };
  for (const Case& c : {Case{RigidbodyType2D::Static, 0}, Case{RigidbodyType2D::Kinematic, 0},
                        Case{RigidbodyType2D::Dynamic, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.other));
    ContactScene world;
    // Without gravity the dynamic ball stays in the mover's path instead of falling away.
    world.physics.SetGravity({0, 0});
    Object& mover = world.Ball({-2, 0}, 0.25f, "mover", RigidbodyType2D::Kinematic);
    mover.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
    world.Record(mover);
    world.Record(world.Ball({0, 0}, 0.5f, "other", c.other));
    world.Step(75);
    EXPECT_EQ(world.journal.size(), c.callbacks);
  }
}

// The six balls start at the same height and land in the same step, so their reactions run within
// one batch of callbacks. Each reaction changes something the rest of that batch, or the next
// step, still has to cope with.
TEST(Contacts, CallbacksMayDestroyRetypeReparentAndAddSafely) {
  ContactScene world;
  world.Ground();
  Object& carrier = world.scene.CreateObject("carrier");
  carrier.transform().SetPosition({3, 2});
  carrier.transform().SetRotation(40);
  std::vector<Object*> balls;
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    balls.push_back(&world.Ball({2.0f * (name[0] - 'a') - 5, 1.0f}, 0.25f, name));
  // Records ball i and sets its reaction. The action is copied into the callback, but what it
  // captures by reference must outlive the steps below.
  auto on = [&](int i, std::function<void()> act) {
    world.Record(*balls[i]).onCollision = [act](const Collision2D&) { act(); };
  };
  Object &b = *balls[1], &c = *balls[2], &d = *balls[3], &e = *balls[4], &f = *balls[5];
  on(0, [&] { world.scene.Destroy(b); });
  world.Record(b);
  on(2, [&] { c.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static); });
  Vec2 dBefore{0, 0};
  on(3, [&] {
    // Saved before the move: the carrier is shifted and turned by 40 degrees, so a parent change
    // that kept the local values would throw the ball far off.
    dBefore = d.transform().position();
    d.transform().SetParent(&carrier.transform());
  });
  on(4, [&] {
    // Its new collider begins a contact of its own: swap only once.
    if (e.GetComponents<CircleCollider2D>().size() > 1) return;
    // The swap happens while the ball touches the ground at a height of about 0.75. The new radius
    // of 0.5 starts overlapping, and the solver must push the ball up to about 1.
    e.GetComponent<Collider2D>()->SetEnabled(false);
    e.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  });
  // Destroys the body component alone; the object and its collider stay, and the collider has to
  // attach elsewhere.
  on(5, [&] { world.scene.Destroy(*f.GetComponent<Rigidbody2D>()); });
  // A handle is taken because the reference to b must not be used once the object is gone, whereas
  // the handle can be tested.
  const Handle<Object> bHandle = b.handle();
  world.StepUntilNoted();
  EXPECT_EQ(world.journal, (Journal{"a hit ground", "b hit ground", "c hit ground", "d hit ground",
                                    "e hit ground", "f hit ground"}))
      << "b was marked for destruction by a's callback, and still hears of its own landing";
  EXPECT_FALSE(bHandle) << "gone at the end of the frame";

  // Taken after the landing step, when the body is already static, so twenty more steps must leave
  // it exactly there.
  const Vec2 cAt = c.transform().position();
  world.Step(20);
  EXPECT_EQ(c.GetComponent<Rigidbody2D>()->body()->GetType(), b2_staticBody);
  EXPECT_EQ(c.transform().position(), cAt);
  EXPECT_EQ(d.transform().parent(), &carrier.transform());
  EXPECT_NEAR(glm::length(d.transform().position() - dBefore), 0, 0.05f);
  EXPECT_EQ(d.GetComponent<Collider2D>()->attachedRigidbody(), d.GetComponent<Rigidbody2D>());
  EXPECT_EQ(e.GetComponents<CircleCollider2D>().size(), 2u);
  EXPECT_GT(e.transform().position().y, 0.9f) << "rests on its new, larger collider";
  EXPECT_EQ(f.GetComponent<Collider2D>()->attachedRigidbody(), nullptr)
      << "its collider sits on the ground now";
  EXPECT_FALSE(f.GetComponent<Collider2D>()->fixtures().empty());
  // Six landings plus one for e's second collider. The guard in e's reaction stops that seventh
  // callback from adding another collider.
  EXPECT_EQ(world.journal.size(), 7u) << "and e's new collider landed";
}

// Continuous collision still stops a ball too fast for a step at a thin wall, and takes one
// sub-step a step at a contact it cannot pull apart: a ball squeezed between a floor and a
// ceiling nearer than its width, which its weight presses into the floor deeper than
// continuous collision allows, so that Box2D would sub-step there nine times a step.
TEST(Contacts, ContinuousCollisionTakesOneSubStepAContactEachStep) {
  PhysicsScene world;
  world.physics.SetGravity({0, 0});
  world.Ground({0, 0}, {0.1f, 4}, "wall");
  Object& fast = world.Ball({-2, 0}, 0.05f, "fast");
  fast.GetComponent<Rigidbody2D>()->SetVelocity({200, 0});
  world.Step(3);
  EXPECT_LT(fast.transform().position().x, 0) << "through the wall";

  world.physics.SetGravity({0, -9.81f});
  world.Ground({10, -0.5f}, {4, 1}, "floor");
  world.Ground({10, 1.36f}, {4, 1}, "ceiling");
  Object& squeezed = world.Ball({10, 0.43f}, 0.44f, "squeezed");
  world.Step(10);
  std::vector<std::string> satOut;
  for (b2ContactEdge* edge = squeezed.GetComponent<Rigidbody2D>()->body()->GetContactList(); edge;
       edge = edge->next) {
    EXPECT_TRUE(edge->contact->IsTouching());
    b2Fixture* other = edge->contact->GetFixtureA();
    if (other->GetBody() != edge->other) other = edge->contact->GetFixtureB();
    if (!edge->contact->IsEnabled()) satOut.push_back(Collider2D::Of(other).object().name);
  }
  EXPECT_EQ(satOut, std::vector<std::string>{"floor"}) << "the rest of the step's sub-steps";
  EXPECT_NEAR(squeezed.transform().position().y, 0.43f, 0.02f) << "still between them";
}

// Ignoring is a property of a pair of layers and is symmetric. It has to act on new contacts, on
// resting ones, and when an object moves to another layer.
TEST(Layers, IgnoredLayersPassThrough) {
  PhysicsScene world;
  const int bees = *Layers::Declare("Bees");
  world.Ground();
  world.physics.IgnoreLayerCollision(bees, 0);
  EXPECT_TRUE(world.physics.GetIgnoreLayerCollision(0, bees)) << "both ways";

  Object& lander = world.Ball({-2, 1}, 0.25f, "lander");
  Object& ghost = world.Ball({2, 1}, 0.25f, "ghost");
  // The layer is set after the ball's collider was made, so the collider must pick up the change.
  ghost.layer = bees;
  world.Step(50);
  EXPECT_GT(lander.transform().position().y, 0.5f);
  EXPECT_LT(ghost.transform().position().y, -1);

  // Changes at run time reach contacts that already exist.
  world.physics.IgnoreLayerCollision(bees, 0, false);
  // With the pair allowed again, a ball on the same layer has to land first. That gives the later
  // switch a live contact to break.
  Object& rider = world.Ball({0, 1}, 0.25f, "rider");
  rider.layer = bees;
  world.Step(30);
  EXPECT_GT(rider.transform().position().y, 0.5f);
  world.physics.IgnoreLayerCollision(bees, 0);
  world.Step(30);
  EXPECT_LT(rider.transform().position().y, 0) << "the matrix changed under a resting ball";
  // Here the matrix stays as it is, with this pair still ignored; moving the resting lander to
  // that layer must be enough to drop it.
  lander.layer = bees;
  world.Step(30);
  EXPECT_LT(lander.transform().position().y, 0) << "the object's layer changed";

  test_support::LogCapture log;
  // 32 is the first number past the valid range. It is reported in the log, which is captured from
  // here on, so messages from the earlier steps cannot satisfy the check.
  world.physics.IgnoreLayerCollision(32, 0);
  EXPECT_TRUE(log.Contains("no layer 32: layers are 0 to 31"));
}

}  // namespace
}  // namespace engine
