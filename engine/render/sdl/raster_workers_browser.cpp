#include "engine/render/sdl/raster_workers.h"

namespace engine {

RasterWorkers::~RasterWorkers() = default;

// The job runs now, on the renderer's thread; its future is ready when this returns.
std::future<SvgRaster> RasterWorkers::Run(std::function<SvgRaster()> job) {
  std::packaged_task<SvgRaster()> task(std::move(job));
  std::future<SvgRaster> result = task.get_future();
  task();
  return result;
}

}  // namespace engine
