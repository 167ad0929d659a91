// Where a frame begins and ends: what is put off until between frames runs once the frame
// and what it destroyed are over, and the fixed steps fall on the same frames after a
// restart whatever the phase before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Asks for a call between frames from its Update, and notes when it is torn down.
class Asker : public Component {
 public:
  explicit Asker(Journal& journal) : journal_(journal) {}
  void Update() override {
    journal_.push_back("update");
    scene().BetweenFrames([&journal = journal_] { journal.push_back("between frames"); });
    scene().Destroy(object());
  }
  void LateUpdate() override { journal_.push_back("late update"); }
  void OnDestroy() override { journal_.push_back("destroyed"); }

 private:
  Journal& journal_;
};

TEST(BetweenFrames, RunsOnceTheFrameUnderWayAndWhatItDestroyedAreOverAndAtOnceBetweenFrames) {
  Journal journal;
  Scene scene;
  scene.CreateObject("asker").AddComponent<Asker>(journal);
  RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(journal, (Journal{"update", "late update", "destroyed", "between frames"}));
  EXPECT_FALSE(scene.frameUnderWay());

  journal.clear();
  scene.BetweenFrames([&] { journal.push_back("at once"); });
  EXPECT_EQ(journal, (Journal{"at once"}));

  // From the clock's start, before the input is read, the frame is under way.
  journal.clear();
  scene.BeginFrame(1 / 60.0f);
  scene.BetweenFrames([&] { journal.push_back("after the frame"); });
  EXPECT_TRUE(journal.empty());
  Tick(scene);
  EXPECT_EQ(journal, (Journal{"after the frame"}));
}

TEST(FixedSteps, FallOnTheSameFramesAfterARestartWhateverCameBefore) {
  // Frames of 1/60 s and steps of 0.02 s: five steps in six frames, in a pattern that a
  // restart begins again.
  const auto stepsOfNextFrames = [](Scene& scene) {
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
      scene.BeginFrame(1 / 60.0f);
      steps.push_back(scene.TakeFixedSteps());
    }
    return steps;
  };
  Scene fresh;
  fresh.RestartFixedSteps();
  const std::vector<int> pattern = stepsOfNextFrames(fresh);
  EXPECT_EQ(pattern, (std::vector<int>{0, 1, 1, 1, 1, 1}));
  for (int framesBefore = 1; framesBefore < 6; ++framesBefore) {
    SCOPED_TRACE(framesBefore);
    Scene scene;
    for (int i = 0; i < framesBefore; ++i) {
      scene.BeginFrame(1 / 60.0f);
      scene.TakeFixedSteps();
    }
    scene.RestartFixedSteps();
    EXPECT_EQ(stepsOfNextFrames(scene), pattern);
  }
}

}  // namespace
}  // namespace engine
