// The event bus: its lazily created object, the duplicate that removes itself, the
// register/post/remove sequence with its log lines, and what destroying it drops.
#include "game/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/event_dispatcher_extension.h"
#include "tests/support/active_scene.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

// The tests drive the bus through its calls and read the outcome from two records: the strings
// that the fixture's listeners append to `calls` in the order they run, and the captured log where
// the wording matters. The fixture makes its own scene the active one, and that is the scene whose
// bus Instance finds or creates. Tests that destroy or duplicate a bus run one frame before they
// look at what is left. The last test stands outside the fixture because it needs no scene to be
// active.
constexpr float kFrame = 1 / 60.0f;

// Each listener notes its name and the int it was posted, or "-" for an empty parameter.
class EventBus : public ::testing::Test {
 protected:
  // Every call makes a new callback, and two made with the same name still count as different to
  // RemoveListener. A test that wants to remove a listener must therefore keep the callback and
  // pass it, or a copy of it, to both calls. A posted parameter has to be an int or empty, since
  // any_cast<int> throws on any other type.
  EventCallback Listener(std::string name) {
    return EventCallback([this, name](const std::any& param) {
      calls.push_back(name + ":" + (param.has_value() ? std::to_string(std::any_cast<int>(param)) : "-"));
    });
  }
  // Counts root objects, not components: two buses on one object count once, and a bus on a child
  // object is not seen.
  int BusObjects() const {
    int count = 0;
    for (auto& root : scene.roots())
      if (!root->destroyed() && root->GetComponent<EventDispatcher>()) ++count;
    return count;
  }

  std::vector<std::string> calls;  // outlives the scene, whose end may still run callbacks
  // Declared before `active`, so it is built first and still exists when `active` is destroyed.
  engine::Scene scene;
  test_support::ActiveScene active{scene};
};

TEST_F(EventBus, FirstUseCreatesOneBusObjectThatIsNotKeptAcrossLoads) {
  EXPECT_FALSE(EventDispatcher::HasInstance());
  EXPECT_EQ(BusObjects(), 0) << "HasInstance must not create the bus";

  EventDispatcher& bus = EventDispatcher::Instance();
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_EQ(&EventDispatcher::Instance(), &bus);
  ASSERT_EQ(BusObjects(), 1);
  EXPECT_EQ(bus.object().name, "Singleton - EventDispatcher");
  EXPECT_FALSE(bus.object().dontDestroyOnLoad);

  // The flag checked above is false, so the unload takes the bus with the rest of the content, and
  // after the frame there is no instance until the next use.
  scene.UnloadContent();
  engine::RunFrame(scene, kFrame);
  EXPECT_FALSE(EventDispatcher::HasInstance());
}

TEST_F(EventBus, ABusAddedBesideTheOneInUseRemovesItself) {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::StartDraw, Listener("a"));

  engine::Object& other = scene.CreateObject("level bus");
  other.AddComponent<EventDispatcher>();
  // On the bus's own object only the new component may go, not the bus in use.
  bus.object().AddComponent<EventDispatcher>();
  // A handle can be tested after the frame even if the component is gone, whereas using the
  // reference `bus` would then be undefined behaviour.
  const engine::Handle<EventDispatcher> inUse = bus.HandleOf<EventDispatcher>();
  engine::RunFrame(scene, kFrame);

  EXPECT_EQ(scene.Find("level bus"), nullptr);
  ASSERT_TRUE(inUse) << "the bus in use was destroyed with its duplicate";
  EXPECT_EQ(bus.object().GetComponents<EventDispatcher>().size(), 1u);
  ASSERT_EQ(&EventDispatcher::Instance(), &bus);
  // The listener was registered before the duplicates appeared, so "a:1" shows that the bus kept
  // its registrations as well as its place.
  bus.PostEvent(EventID::StartDraw, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"a:1"});
}

TEST_F(EventBus, RegisterPostRemoveSequence) {
  test_support::LogCapture log;
  EventDispatcher& bus = EventDispatcher::Instance();
  const EventCallback a = Listener("a");
  const EventCallback b = Listener("b");
  bus.RegisterListener(EventID::StartDraw, a);
  bus.RegisterListener(EventID::StartDraw, b);

  bus.PostEvent(EventID::StartDraw, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7"}));

  calls.clear();
  bus.RemoveListener(EventID::StartDraw, a);
  bus.PostEvent(EventID::StartDraw, 8);
  EXPECT_EQ(calls, std::vector<std::string>{"b:8"});

  calls.clear();
  bus.RemoveListener(EventID::StartDraw, b);
  // The two equal posts take different paths. Removing the last listener leaves an empty entry for
  // StartDraw; the first post finds it, logs that no listener remains and drops the key. The
  // second post finds no entry at all and logs the other line.
  bus.PostEvent(EventID::StartDraw, 9);
  bus.PostEvent(EventID::StartDraw, 9);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"PostEvent StartDraw, but no listener remain, Remove this key",
                                      "No listeners for this event : StartDraw-->"}));
}

TEST_F(EventBus, SameCallbackTwiceRunsTwiceAndRemoveTakesTheLastOne) {
  EventDispatcher& bus = EventDispatcher::Instance();
  const EventCallback a = Listener("a");
  bus.RegisterListener(EventID::StartDraw, a);
  bus.RegisterListener(EventID::StartDraw, Listener("b"));
  bus.RegisterListener(EventID::StartDraw, a);
  bus.PostEvent(EventID::StartDraw, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

  calls.clear();
  // The order shows which copy went: the chain a, b, a without its last entry gives a, b, while
  // removing the first one would give b, a.
  bus.RemoveListener(EventID::StartDraw, a);
  bus.PostEvent(EventID::StartDraw, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(EventBus, RemovingWhatIsNotThereChangesNothingAndLogsNothing) {
  test_support::LogCapture log;
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::FreezePlayer, Listener("a"));
  bus.RegisterListener(EventID::StartDraw, Listener("b"));
  bus.RemoveListener(EventID::StartDraw, Listener("b"));  // a different callback
  EXPECT_TRUE(log.lines.empty());

  bus.PostEvent(EventID::StartDraw, 1);
  // The log line tells whether the earlier removal left a trace: an empty entry for FreezePlayer
  // would produce the "no listener remain" wording instead of this one.
  bus.PostEvent(EventID::FreezePlayer, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"b:1"});
  EXPECT_EQ(log.lines, std::vector<std::string>{"No listeners for this event : FreezePlayer-->"})
      << "removing from an unknown event must not create its entry";
}

TEST_F(EventBus, CallbacksThatChangeTheChainDuringAPostAffectLaterPosts) {
  EventDispatcher& bus = EventDispatcher::Instance();
  // The lambda has to name the callback it is stored in. It captures the optional by reference and
  // reads it only when posted to, by which time emplace has finished.
  std::optional<EventCallback> once;
  once.emplace([&](const std::any&) {
    calls.push_back("once");
    bus.RemoveListener(EventID::StartDraw, *once);
    bus.RegisterListener(EventID::StartDraw, Listener("added"));
  });
  bus.RegisterListener(EventID::StartDraw, *once);
  bus.RegisterListener(EventID::StartDraw, Listener("b"));

  // A post runs the chain as it stood when the post began. During the first one "once" removes
  // itself and adds "added", yet "b" still receives 1 and "added" does not; the second post then
  // reaches "b" and "added" with 2.
  bus.PostEvent(EventID::StartDraw, 1);
  bus.PostEvent(EventID::StartDraw, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "b:1", "b:2", "added:2"}));
}

TEST_F(EventBus, ExtensionFormsGoToTheBusAndPostAnEmptyParameter) {
  // The poster is a plain component with no bus on its object, and no bus exists yet, so the
  // registration through it has to create one.
  engine::Component& poster = scene.CreateObject("drawing").AddComponent<engine::Component>();
  const EventCallback a = Listener("a");
  EventDispatcherExtension::RegisterListener(poster, EventID::StartDraw, a);
  EXPECT_TRUE(EventDispatcher::HasInstance());

  // Without a value the listener receives an empty std::any, which it notes as "-".
  EventDispatcherExtension::PostEvent(poster, EventID::StartDraw);
  EventDispatcherExtension::PostEvent(poster, EventID::StartDraw, 5);
  EventDispatcherExtension::RemoveListener(poster, EventID::StartDraw, a);
  EventDispatcherExtension::PostEvent(poster, EventID::StartDraw);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:-", "a:5"}));
}

TEST_F(EventBus, DestroyingTheBusDropsEveryRegistration) {
  EventDispatcher& old = EventDispatcher::Instance();
  old.RegisterListener(EventID::StartDraw, Listener("old"));
  scene.Destroy(old.object());

  // Until the frame ends the doomed bus still exists; new registrations must not go to it.
  EventDispatcher& fresh = EventDispatcher::Instance();
  // The old bus is not freed before the frame ends, so its address cannot have been reused and
  // comparing the two addresses is meaningful.
  EXPECT_NE(&fresh, &old);
  fresh.RegisterListener(EventID::StartDraw, Listener("new"));
  engine::RunFrame(scene, kFrame);
  ASSERT_EQ(BusObjects(), 1);
  // The old bus has been destroyed by now, and its going must not clear the instance that the
  // fresh bus has taken over.
  ASSERT_EQ(&EventDispatcher::Instance(), &fresh);

  test_support::LogCapture log;
  // Only "new" may answer: registrations are not carried over from the old bus to the fresh one.
  fresh.PostEvent(EventID::StartDraw, 1);
  fresh.PostEvent(EventID::FreezePlayer, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"new:1"});
  EXPECT_EQ(log.lines, std::vector<std::string>{"No listeners for this event : FreezePlayer-->"});
}

TEST_F(EventBus, ASecondSceneHasABusOfItsOwn) {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::StartDraw, Listener("game"));
  // This scene is not made active here, so Instance keeps answering with the game's bus while a
  // second one is added and woken.
  engine::Scene preview;
  EventDispatcher& apart = preview.CreateObject("preview bus").AddComponent<EventDispatcher>();
  apart.RegisterListener(EventID::StartDraw, Listener("preview"));
  engine::RunFrame(preview, kFrame);
  EXPECT_NE(preview.Find("preview bus"), nullptr) << "not a duplicate of the game's bus";
  EXPECT_EQ(&EventDispatcher::Instance(), &bus);

  EventDispatcher::Instance().PostEvent(EventID::StartDraw, 1);
  {
    // Instance follows the active scene, not the bus made last. The post of 1 above went to the
    // game's listener, and the post of 2 inside this block goes to the preview's.
    test_support::ActiveScene previewActive{preview};
    EXPECT_EQ(&EventDispatcher::Instance(), &apart);
    EventDispatcher::Instance().PostEvent(EventID::StartDraw, 2);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"game:1", "preview:2"}));
}

TEST(EventBusWithoutScene, InstanceThrowsAndHasInstanceIsFalse) {
  // A scene left active by an earlier test would let Instance create a bus instead of throwing, so
  // this is checked first.
  ASSERT_EQ(engine::Scene::Active(), nullptr);
  EXPECT_FALSE(EventDispatcher::HasInstance());
  EXPECT_THROW(EventDispatcher::Instance(), std::logic_error);
}

}  // namespace
}  // namespace inkwall
