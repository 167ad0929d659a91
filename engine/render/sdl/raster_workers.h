// A few threads that rasterise sprites away from the renderer's thread: each job hands
// back its raster through a future, which the renderer's thread turns into a texture. The
// browser, which has no threads, runs each job as it is given.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/sdl/svg_raster.h"

namespace engine {

class RasterWorkers {
 public:
  // At most this many threads, and one fewer than the machine has cores.
  static constexpr unsigned kMaxThreads = 4;

  RasterWorkers() = default;
  // Jobs not yet started are dropped; those under way finish first.
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // Queues a job; the threads start with the first one.
  std::future<SvgRaster> Run(std::function<SvgRaster()> job);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<SvgRaster()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
