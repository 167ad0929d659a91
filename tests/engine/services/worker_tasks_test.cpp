#include "engine/services/worker_tasks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

// A drain that settles first runs what the background work handed back, however long that
// work took: a headless run's frames do not depend on the worker's speed.
TEST(WorkerTasks, ASettlingDrainRunsWhatTheBackgroundWorkHandsBack) {
  WorkerTasks tasks(true);
  int ran = 0;
  tasks.RunInBackground([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    tasks.RunOnMainThread([&] { ++ran; });
  });
  EXPECT_EQ(tasks.DrainMainThread(), 1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(tasks.busy());
}

}  // namespace
}  // namespace engine
