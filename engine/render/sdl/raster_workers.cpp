/*
 * Hands queued jobs, oldest first, to threads that share one queue under one mutex; results travel
 * back through futures.
 */
#include "engine/render/sdl/raster_workers.h"

#include <algorithm>

namespace engine {

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard lock(mutex_);
    // Destroying a task that has not run breaks its promise, so whoever holds its future gets a
    // std::future_error from get().
    jobs_.clear();
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::future<SvgRaster> RasterWorkers::Run(std::function<SvgRaster()> job) {
  std::packaged_task<SvgRaster()> task(std::move(job));
  std::future<SvgRaster> result = task.get_future();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(task));
    if (threads_.empty()) {
      const unsigned cores = std::thread::hardware_concurrency();
      // Eight cores give 7, clamped to 4; an unknown count of 0 gives 1.
      const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
      for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
    }
  }
  wake_.notify_one();
  return result;
}

void RasterWorkers::Work() {
  while (true) {
    std::packaged_task<SvgRaster()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      task = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run without the lock, so other threads can take jobs meanwhile.
    task();
  }
}

}  // namespace engine
