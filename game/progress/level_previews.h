// The first frame of each level, drawn by the game's renderer at tile size and kept as a
// PNG in a cache folder, named after the level file's content and the content it is drawn
// with: a preview is drawn once and again only when its level or its look changes. The
// missing ones are made a little each frame (LevelPreviewMaker asks), those asked for first,
// so turning a page of the level select never waits for a drawing.
#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"

namespace inkwall {

class LevelPreviews : public engine::SceneSystem {
 public:
  // Part of every preview's name: raise it when previews are drawn differently, so that the
  // cached ones are drawn again.
  static constexpr int kDrawing = 2;

  struct Def {
    std::filesystem::path cacheFolder;
    engine::SceneRendererDef look;
    // Files under these folders change how a level looks (prefabs, sprites).
    std::vector<std::filesystem::path> lookFolders;
    // What surrounds a level in the preview: the camera and the background.
    const engine::Template* backdrop = nullptr;
    int width = 252, height = 448;
  };

  // The levels are the game manager's list, read when they are needed.
  LevelPreviews(engine::Scene& scene, Def def);
  ~LevelPreviews() override;
  LevelPreviews(const LevelPreviews&) = delete;
  LevelPreviews& operator=(const LevelPreviews&) = delete;

  // The preview of level `index` as a sprite name (a PNG's path), or empty while it is not
  // made; asking puts the level first in line.
  std::string Picture(int index);
  // A frame's share: the first call readies the drawing (the backdrop's pictures are made);
  // later ones take in every due preview already in the cache and draw at most one.
  void MakeDue();
  // Makes every missing preview now.
  void MakeAll();
  // Previews drawn (not found in the cache) since this was made.
  int drawnCount() const { return drawn_; }

 private:
  // Makes the preview of `index` (finding or drawing it); whether it had to draw.
  bool Make(int index);
  void WarmUp();
  std::filesystem::path CacheFile(const engine::Template& level) const;
  // The level's first frame, in a picture of its own.
  engine::SurfacePtr Draw(const engine::Template& level);
  // Writes the picture as the level's preview file, in the background; the preview shows
  // from the frame after the file is whole.
  void Save(engine::SurfacePtr picture, const std::filesystem::path& file, int index);
  const std::vector<const engine::Template*>& Levels();

  engine::Scene& scene_;
  Def def_;
  uint64_t lookStamp_ = 0;
  std::vector<const engine::Template*> levels_;
  std::vector<std::string> pictures_;
  std::vector<bool> made_;
  std::deque<int> wanted_;
  size_t nextInOrder_ = 0;
  int drawn_ = 0;
  // Lives as long as this: work handed back from the background checks it first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  engine::SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::SceneRenderer> painter_;
};

// Makes the scene's due level previews each frame.
class LevelPreviewMaker : public engine::Component {
 public:
  void Update() override;
};

}  // namespace inkwall
