/*
 * One mutex guards both queues and the flags, while the work itself runs with it released, so a
 * job may queue more. The worker sleeps on wake_, and a settling drain sleeps on idle_ until the
 * worker has nothing left.
 */
#include "engine/services/worker_tasks.h"

namespace engine {

// worker_ is the last member declared, so the mutex, queues and flags exist before the thread
// starts using them.
WorkerTasks::WorkerTasks(bool settleEachDrain)
    : settleEachDrain_(settleEachDrain), worker_([this] { Work(); }) {}

WorkerTasks::~WorkerTasks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    background_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void WorkerTasks::RunInBackground(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    background_.push_back(std::move(work));
  }
  wake_.notify_all();
}

void WorkerTasks::RunOnMainThread(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  mainThread_.push_back(std::move(work));
}

int WorkerTasks::DrainMainThread() {
  std::deque<std::function<void()>> due;
  {
    std::unique_lock lock(mutex_);
    if (settleEachDrain_)
      idle_.wait(lock, [this] { return stopping_ || (!running_ && background_.empty()); });
    // Taking the whole queue at once leaves work queued by these jobs for the next drain.
    due.swap(mainThread_);
  }
  for (auto& work : due) work();
  return static_cast<int>(due.size());
}

bool WorkerTasks::busy() const {
  std::lock_guard lock(mutex_);
  return running_ || !background_.empty();
}

void WorkerTasks::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !background_.empty(); });
    if (stopping_) return;
    std::function<void()> work = std::move(background_.front());
    background_.pop_front();
    // The job has left the queue, so this flag is what keeps busy and a settling drain counting
    // it.
    running_ = true;
    lock.unlock();
    work();
    lock.lock();
    running_ = false;
    if (background_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
