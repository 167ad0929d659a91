#include "engine/app/screenshots.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/offscreen_renderer.h"

namespace engine {

void Screenshots::Add(double seconds, std::filesystem::path file) {
  // After the pictures due at the same time, so that equal times keep the order asked.
  const auto at = std::upper_bound(due_.begin(), due_.end(), seconds,
                                   [](double s, const auto& entry) { return s < entry.first; });
  due_.insert(at, {seconds, std::move(file)});
}

// The small slack absorbs rounding in summed frame times: at 2.9999995 the picture for 3 is taken.
void Screenshots::TakeDue(Scene& scene) {
  while (!due_.empty() && scene.time.unscaledTime + 1e-6 >= due_.front().first) TakeFirst(scene);
}

void Screenshots::TakeAll(Scene& scene) {
  while (!due_.empty()) TakeFirst(scene);
}

void Screenshots::TakeFirst(Scene& scene) {
  // A renderer of its own for each picture: no texture of an earlier one is used again.
  OffscreenRenderer(Screen::kReferenceWidth, Screen::kReferenceHeight, look_)
      .Draw(scene)
      .SavePng(due_.front().second);
  std::printf("screenshot: %s\n", due_.front().second.c_str());
  due_.erase(due_.begin());
}

}  // namespace engine
