// Pictures of a run asked for ahead (a file and the run's time for each), written as PNG
// files of the reference size when their time comes; the path of each is printed.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/render/sdl/scene_renderer_def.h"

namespace engine {

class Scene;

class Screenshots {
 public:
  explicit Screenshots(SceneRendererDef look) : look_(std::move(look)) {}

  // A picture at `seconds` of unscaled run time.
  void Add(double seconds, std::filesystem::path file);
  // Writes every picture whose time has come.
  void TakeDue(Scene& scene);
  // Writes the pictures still waiting, now.
  void TakeAll(Scene& scene);

 private:
  void TakeFirst(Scene& scene);

  SceneRendererDef look_;
  std::vector<std::pair<double, std::filesystem::path>> due_;  // by time
};

}  // namespace engine
