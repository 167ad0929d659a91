// Async tasks on one worker thread: background work runs there in the order it was given,
// and main-thread work waits in a queue until DrainMainThread (once a frame) runs it. In the
// browser, which has no threads, the drain runs the background work first, on the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/services/async_tasks.h"

namespace engine {

class WorkerTasks : public AsyncTasks {
 public:
  // With `settleEachDrain`, a drain first waits for the background work given so far, so
  // that what it hands back runs in a frame that depends on nothing but the frames: a
  // headless run plays the same way every time. A window never waits.
  explicit WorkerTasks(bool settleEachDrain = false);
  // Waits for the background work that is running, drops what has not begun, and drops
  // main-thread work never drained.
  ~WorkerTasks() override;
  WorkerTasks(const WorkerTasks&) = delete;
  WorkerTasks& operator=(const WorkerTasks&) = delete;

  void RunInBackground(std::function<void()> work) override;
  void RunOnMainThread(std::function<void()> work) override;

  // Runs the main-thread work queued so far (work it queues waits for the next drain);
  // returns how many ran.
  int DrainMainThread();
  // Whether background work is queued or running.
  bool busy() const;

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> background_;
  std::deque<std::function<void()>> mainThread_;
  std::condition_variable idle_;
  bool running_ = false;
  bool stopping_ = false;
  bool settleEachDrain_;
  std::thread worker_;
};

}  // namespace engine
