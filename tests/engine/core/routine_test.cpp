/*
 * Checks when coroutines owned by a component resume, pause and end, and that Invoke calls a
 * method by name after a delay. A test component writes the frame number at its steps, so the
 * expected values are frame counts at 60 frames a second. Many tests run one frame before starting
 * a routine, which makes the starting frame number 1. The scene's routine count shows whether
 * finished or stopped routines are really gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.0f;

// Notes the frame in which each step of its routines runs.
class Waiter : public Component {
 public:
  std::vector<int64_t> marks;
  Routine WaitThenMark(float seconds) {
    co_await Wait(seconds);
    marks.push_back(time().frameCount);
  }
  // Marks before it waits, so the first mark falls in the starting frame, and one more resume
  // after the last mark is needed for the loop to end.
  Routine MarkEachFrame(int count) {
    for (int i = 0; i < count; ++i) {
      marks.push_back(time().frameCount);
      co_await NextFrame();
    }
  }
  Routine StopSelfAfterWait() {
    co_await NextFrame();
    StopAllCoroutines();
    marks.push_back(-1);  // a stopped routine runs on to its next wait, then ends
    co_await NextFrame();
    marks.push_back(-2);
  }
  void Ping() { marks.push_back(time().frameCount); }
};

struct WaitCase {
  const char* name;
  float seconds;
  int64_t expectedFrame;  // started in frame 1
  friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class RoutineWait : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWait, ResumesInTheFrameItsTimeIsUp) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Waiter>();
  engine::RunFrame(scene, kFrame);
  w.StartCoroutine(w.WaitThenMark(GetParam().seconds));
  // Forty more frames reach past the latest expected frame, 31, so a second mark would be noticed
  // too.
  for (int i = 0; i < 40; ++i) engine::RunFrame(scene, kFrame);
  ASSERT_EQ(w.marks.size(), 1u);
  EXPECT_EQ(w.marks[0], GetParam().expectedFrame);
}

// A wait of 0.3 s is 18 frames of 1/60 s, so a routine started in frame 1 resumes in frame 1 + 18
// = 19; 0.5 s is 30 frames, giving 31. Even a wait of zero gives up the current frame.
INSTANTIATE_TEST_SUITE_P(At60Fps, RoutineWait,
                         testing::Values(WaitCase{"EighteenFrames", 0.3f, 19},
                                         WaitCase{"ShorterThanAFrameIsTheNextFrame", 0.001f, 2},
                                         WaitCase{"NothingIsStillOneFrame", 0.0f, 2},
                                         WaitCase{"HalfASecond", 0.5f, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Waiter>();
  engine::RunFrame(scene, kFrame);
  w.StartCoroutine(w.MarkEachFrame(3));
  EXPECT_EQ(w.marks, (std::vector<int64_t>{1}));
  engine::RunFrame(scene, kFrame);
  engine::RunFrame(scene, kFrame);
  // Adds no mark: this frame, the fourth, resumes the routine after its last wait so that it can
  // finish and leave the count at zero.
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(scene.routines().count(), 0);
}

TEST(Routine, TimeScaleZeroPausesWaitsButNotNextFrame) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Waiter>();
  engine::RunFrame(scene, kFrame);
  w.StartCoroutine(w.WaitThenMark(0.1f));
  scene.time.timeScale = 0;
  for (int i = 0; i < 100; ++i) engine::RunFrame(scene, kFrame);
  EXPECT_TRUE(w.marks.empty());
  // Marks once right here and once in the next frame, although scaled time stands still.
  w.StartCoroutine(w.MarkEachFrame(2));
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks.size(), 2u);
  scene.time.timeScale = 1;
  // The 0.1 s wait made no progress during the pause, so it still needs its six frames of 1/60 s.
  for (int i = 0; i < 6; ++i) engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks.size(), 3u);
}

TEST(Routine, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  Scene scene;
  Object& o = scene.CreateObject("w");
  auto& w = o.AddComponent<Waiter>();
  engine::RunFrame(scene, kFrame);
  w.StartCoroutine(w.MarkEachFrame(100));
  w.SetEnabled(false);
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks.size(), 2u);
  // Switching off ends the routine for good; switching on again does not bring it back.
  o.SetActive(false);
  o.SetActive(true);
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks.size(), 2u);
  EXPECT_EQ(scene.routines().count(), 0);
}

TEST(Routine, StoppingItselfFinishesAtItsNextWait) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Waiter>();
  w.StartCoroutine(w.StopSelfAfterWait());
  for (int i = 0; i < 3; ++i) engine::RunFrame(scene, kFrame);
  // No frame ran before the start, so the first one resumes the routine and writes -1. The wait
  // after that never returns, so -2 is not written.
  EXPECT_EQ(w.marks, (std::vector<int64_t>{-1}));
}

TEST(Routine, DestroyingTheOwnerDestroysTheFrame) {
  Scene scene;
  Object& o = scene.CreateObject("w");
  auto& w = o.AddComponent<Waiter>();
  w.StartCoroutine(w.WaitThenMark(0.2f));
  scene.Destroy(o);
  engine::RunFrame(scene, kFrame);
  EXPECT_EQ(scene.routines().count(), 0);
  // The wait of 0.2 s would be up after 12 frames, so 20 frames pass the moment of a wrong resume.
  for (int i = 0; i < 20; ++i) engine::RunFrame(scene, kFrame);  // ASan catches a resumed dead frame
}

TEST(Invoke, CallsTheNamedMethodAfterTheDelay) {
  // Invoke looks methods up by name, so the name has to be registered before it is used.
  Methods::Register<Waiter>("Ping", &Waiter::Ping);
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Waiter>();
  engine::RunFrame(scene, kFrame);
  w.Invoke("Ping", 0.5f);
  for (int i = 0; i < 40; ++i) engine::RunFrame(scene, kFrame);
  EXPECT_EQ(w.marks, (std::vector<int64_t>{31}));

  test_support::LogCapture log;
  // An unknown name does not throw; it is logged with the names of the object and the method.
  w.Invoke("Pong", 0);
  engine::RunFrame(scene, kFrame);
  EXPECT_TRUE(log.Contains("Invoke: 'w' has no method 'Pong'"));
}

}  // namespace
}  // namespace engine
