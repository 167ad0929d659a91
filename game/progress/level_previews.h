// The first frame of each level, drawn at tile size in a scene of its own and kept as a PNG in
// a cache folder, named after the level file's content and the content it is drawn with: a
// preview is drawn once and again only when its level or its look changes. Nothing is drawn
// before the level select asks for a preview; then what it asked for is made a little each
// frame (LevelPreviewMaker asks), the tiles shown first, so turning a page never waits.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/render/sdl/offscreen_renderer.h"
#include "engine/render/sdl/scene_renderer_def.h"
#include "game/progress/preview_shelf.h"

namespace inkwall {

class LevelPreviews : public engine::SceneSystem {
 public:
  // Part of every preview's name: raise it when previews are drawn differently, so that the
  // cached ones are drawn again.
  static constexpr int kDrawing = 3;

  struct Def {
    std::filesystem::path cacheFolder;
    engine::SceneRendererDef look;
    // Files under these folders change how a level looks (prefabs, sprites).
    std::vector<std::filesystem::path> lookFolders;
    // What surrounds a level in the preview: the camera and the background.
    const engine::Template* backdrop = nullptr;
    int width = 252, height = 448;
    // The folder's size and the room it leaves on its disk (PreviewShelf).
    uintmax_t mostBytes = PreviewShelf::Def{}.mostBytes;
    uintmax_t keepFree = PreviewShelf::Def{}.keepFree;
  };

  // The levels are the game manager's list, read when they are needed. Nothing is read from
  // the disk or drawn until a preview is asked for.
  LevelPreviews(engine::Scene& scene, Def def);
  ~LevelPreviews() override;
  LevelPreviews(const LevelPreviews&) = delete;
  LevelPreviews& operator=(const LevelPreviews&) = delete;

  // The preview of level `index` as a sprite name (a PNG's path), or empty while it is not
  // made; asking puts the level first in line.
  std::string Picture(int index);
  // Asks for a level's preview after the ones asked for by Picture: the pages next to the
  // one shown, so that they are ready when it turns.
  void Prefetch(int index);
  // A frame's share, once a preview has been asked for: the first call readies the drawing;
  // later ones take in every asked-for preview already in the cache and draw at most one.
  void MakeDue();
  // Makes every missing preview now.
  void MakeAll();
  // Previews drawn (not found in the cache) since this was made.
  int drawnCount() const { return drawn_; }

 private:
  // Makes the preview of `index` (finding or drawing it); whether it had to draw.
  bool Make(int index);
  // Whether the drawing is ready; the first call readies it.
  bool WarmUp();
  std::string CacheName(const engine::Template& level) const;
  // The level's first frame, in a picture of its own.
  engine::Picture Draw(const engine::Template& level);
  // Encodes and writes the picture in the background; the preview shows from the frame
  // after its file is whole.
  void Save(engine::Picture picture, const std::string& name, int index);
  // The first failure (a preview that cannot be drawn or saved, a folder that cannot be
  // made) is logged; the rest are not.
  void NoteFailure(const std::string& what);
  const std::vector<const engine::Template*>& Levels();

  engine::Scene& scene_;
  Def def_;
  std::shared_ptr<PreviewShelf> shelf_;
  bool warmedUp_ = false;
  uint64_t lookStamp_ = 0;
  std::vector<const engine::Template*> levels_;
  std::vector<std::string> pictures_;
  std::vector<bool> made_;
  std::deque<int> wanted_;
  int drawn_ = 0;
  bool failureNoted_ = false;
  // Lives as long as this: work handed back from the background checks it first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::unique_ptr<engine::OffscreenRenderer> painter_;
};

// Makes the scene's due level previews each frame.
class LevelPreviewMaker : public engine::Component {
 public:
  void Update() override;
};

}  // namespace inkwall
