#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Records every lifecycle call it receives into a shared journal.
class Recorder : public Component {
 public:
  // The journal is held by reference and must outlive the recorder; a distinct id tells apart
  // recorders that share one journal.
  explicit Recorder(std::vector<std::string>& journal, std::string id = "r")
      : journal_(journal), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_.push_back(id_ + "." + what); }
  std::vector<std::string>& journal_;
  std::string id_;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, WakesOnCreationStartsNextFrameDestroysAtFrameEnd) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  scene.time.fixedDeltaTime = 1.0f;  // keep fixed steps out of this journal
  Object& o = scene.CreateObject("o");
  o.AddComponent<Recorder>(journal);
  // Both hooks run inside AddComponent, before any frame; Start is held back.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));

  journal.clear();
  engine::RunFrame(scene, 1 / 60.0f);
  // Start runs in the same frame as the first Update, just ahead of it.
  EXPECT_EQ(journal, (Journal{"r.Start", "r.Update", "r.LateUpdate"}));

  journal.clear();
  // Taken before the object goes, because the reference `o` dangles once the frame has ended,
  // while a handle can still be asked.
  Handle<Object> handle = o.handle();
  scene.Destroy(o);
  EXPECT_TRUE(handle) << "a destroyed object stays until the end of the frame";
  engine::RunFrame(scene, 1 / 60.0f);
  // Destroy only marks the object: it gets the updates of this frame, then OnDisable before
  // OnDestroy.
  EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene.Find("o"), nullptr);
}

TEST(Lifecycle, DeactivationDisablesChildrenAndActivationEnablesAgain) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  scene.time.fixedDeltaTime = 1.0f;
  Object& parent = scene.CreateObject("parent");
  Object& child = scene.CreateObject("child", &parent.transform());
  parent.AddComponent<Recorder>(journal, "p");
  child.AddComponent<Recorder>(journal, "c");
  // Gets Start out of the way, so that the journal below shows the effects of SetActive alone.
  engine::RunFrame(scene, 1 / 60.0f);
  journal.clear();

  parent.SetActive(false);
  // The hooks run inside SetActive, parent before child, with no frame needed.
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
  journal.clear();
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_TRUE(journal.empty());
  // The child's own flag is untouched; it counts as inactive because an ancestor is off. That is
  // why switching the parent back on is enough to revive it.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectWakesWhenFirstActivated) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  Object& o = scene.CreateObject("o");
  // Must come before AddComponent, which would otherwise call Awake at once.
  o.SetActive(false);
  o.AddComponent<Recorder>(journal);
  EXPECT_TRUE(journal.empty());
  o.SetActive(true);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, DeferredWakeWakesTheWholeTreeTogether) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  Object* root;
  {
    // While this guard lives, AddComponent wakes nothing. Its end does not wake the tree either:
    // the journal is still empty after the block, until WakeTree is called.
    Scene::WakeDeferral defer(scene);
    root = &scene.CreateObject("root");
    root->AddComponent<Recorder>(journal, "a");
    Object& hidden = scene.CreateObject("hidden", &root->transform());
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    scene.CreateObject("b", &root->transform()).AddComponent<Recorder>(journal, "b");
  }
  EXPECT_TRUE(journal.empty());
  scene.WakeTree(*root);
  // Each object gets Awake and OnEnable together before the next one is reached, parent first.
  // "hidden" is skipped because it is switched off itself.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  scene.time.fixedDeltaTime = 1.0f;
  auto& r = scene.CreateObject("o").AddComponent<Recorder>(journal);
  // Disabled before its first frame, so Start has not run yet; the clear drops what adding and
  // disabling wrote.
  r.SetEnabled(false);
  journal.clear();
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_TRUE(journal.empty());
  r.SetEnabled(true);
  engine::RunFrame(scene, 1 / 60.0f);
  // OnEnable comes from SetEnabled itself, the rest from the frame after it.
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// A Recorder whose Start runs a callback.
class Starter : public Recorder {
 public:
  using Recorder::Recorder;
  std::function<void()> onStart;
  void Start() override {
    Recorder::Start();
    if (onStart) onStart();
  }
};

// Components start and update in the order they were created, whatever order they woke or
// started in: a component that a Start wakes starts in the same frame when it was created
// after the one starting, and in the next when before; one created there starts next frame.
TEST(Lifecycle, StartsAndUpdatesFollowCreationOrder) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  scene.time.fixedDeltaTime = 1.0f;
  Object& early = scene.CreateObject("early");
  early.SetActive(false);
  early.AddComponent<Recorder>(journal, "b");
  auto& a = scene.CreateObject("a").AddComponent<Starter>(journal, "a");
  Object& late = scene.CreateObject("late");
  late.SetActive(false);
  late.AddComponent<Recorder>(journal, "c");
  a.onStart = [&] {
    early.SetActive(true);
    late.SetActive(true);
    scene.CreateObject("new").AddComponent<Recorder>(journal, "d");
  };
  journal.clear();
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(journal,
            (Journal{"a.Start", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable",
                     "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
  journal.clear();
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(journal, (Journal{"b.Start", "d.Start", "b.Update", "a.Update", "c.Update", "d.Update",
                              "b.LateUpdate", "a.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndAreCappedAfterAStall) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  scene.CreateObject("o").AddComponent<Recorder>(journal);
  // A frame of zero length lets Start run without adding any time toward a fixed step.
  engine::RunFrame(scene, 0.0f);  // start
  const auto stepsOfFrames = [&](int frames, float seconds) {
    journal.clear();
    for (int frame = 0; frame < frames; ++frame) engine::RunFrame(scene, seconds);
    return std::count(journal.begin(), journal.end(), "r.FixedUpdate");
  };
  EXPECT_EQ(stepsOfFrames(60, 1 / 60.0f), 50);  // one second at 0.02 s a step

  // The app was in the background for five seconds.
  EXPECT_LE(stepsOfFrames(1, 5.0f), 17);
  // The frame's time is cut to 1/3 s. At 0.02 s a step that is 16.67 steps, so 16, or 17 with time
  // left over from earlier frames, instead of the 250 that five seconds would need.
  EXPECT_FLOAT_EQ(scene.time.deltaTime, 1 / 3.0f);

  scene.time.timeScale = 0;
  EXPECT_EQ(stepsOfFrames(1, 1 / 60.0f), 0);
}

TEST(Lifecycle, DestroyingAParentTakesChildrenAndHandlesReadEmpty) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  Object& parent = scene.CreateObject("parent");
  Object& child = scene.CreateObject("child", &parent.transform());
  auto& recorder = child.AddComponent<Recorder>(journal, "c");
  Handle<Object> childHandle = child.handle();
  Handle<Recorder> recorderHandle = recorder.HandleOf<Recorder>();
  scene.Destroy(parent);
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(recorderHandle);
  // Only the last entry matters here; the frame's earlier hooks are not this test's concern.
  EXPECT_EQ(journal.back(), "c.OnDestroy");
  // Reaching through an empty handle throws instead of touching the destroyed component. The plain
  // references `child` and `recorder` offer no such check and must not be used after the frame.
  EXPECT_THROW(recorderHandle->enabled(), std::logic_error);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Journal journal;  // outlives the scene, whose end still reports OnDestroy
  Scene scene;
  Object& o = scene.CreateObject("o");
  auto& r = o.AddComponent<Recorder>(journal);
  scene.Destroy(r);
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene.Find("o"), &o);
}

}  // namespace
}  // namespace engine
