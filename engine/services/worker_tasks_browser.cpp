#include "engine/services/worker_tasks.h"

namespace engine {

// The browser has no threads: background work waits in its queue until the next drain,
// which runs it first, on the main thread, and then the main-thread work, which includes
// whatever the background work handed back. Every drain settles.
WorkerTasks::WorkerTasks(bool settleEachDrain) : settleEachDrain_(settleEachDrain) {}

WorkerTasks::~WorkerTasks() = default;

void WorkerTasks::RunInBackground(std::function<void()> work) { background_.push_back(std::move(work)); }

void WorkerTasks::RunOnMainThread(std::function<void()> work) { mainThread_.push_back(std::move(work)); }

int WorkerTasks::DrainMainThread() {
  std::deque<std::function<void()>> background;
  background.swap(background_);
  for (auto& work : background) work();
  std::deque<std::function<void()>> due;
  due.swap(mainThread_);
  for (auto& work : due) work();
  return static_cast<int>(due.size());
}

bool WorkerTasks::busy() const { return !background_.empty(); }

}  // namespace engine
