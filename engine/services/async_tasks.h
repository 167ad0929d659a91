// Work off the main thread and back again: background work (a network transfer, a slow
// check) runs elsewhere, and whatever it hands back runs on the main thread when the frame
// drains it, since game code and the log belong to the main thread.
#pragma once

#include <functional>

namespace engine {

class AsyncTasks {
 public:
  virtual ~AsyncTasks() = default;

  virtual void RunInBackground(std::function<void()> work) = 0;
  // Any thread may queue main-thread work; it runs in the order it was queued.
  virtual void RunOnMainThread(std::function<void()> work) = 0;

  // The tasks the services use: until a program or a test installs others, ones that run
  // all work at once on the calling thread; nullptr puts those back.
  static AsyncTasks& Current();
  static void Use(AsyncTasks* tasks);
};

// Runs all work at once where it is asked for: for runs without threads.
class InlineTasks : public AsyncTasks {
 public:
  void RunInBackground(std::function<void()> work) override { work(); }
  void RunOnMainThread(std::function<void()> work) override { work(); }
};

}  // namespace engine
