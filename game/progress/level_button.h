// One tile of the level-select grid: the level's number, locked or unlocked, and for an
// unlocked level its preview and best stars. Its button starts the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace inkwall {

class LevelSelect;

class LevelButton : public engine::Component {
 public:
  // Tile backgrounds, shown on `avatar`.
  std::string lockLvImg;
  std::string unLockLvImg;
  engine::Handle<engine::Image> avatar;
  engine::Handle<engine::Text> levelNumTxt;
  // The star slots, left to right: each an image (the frame) whose first child is the
  // filled star.
  std::vector<engine::Handle<engine::Object>> stars;
  std::string lockStar;
  std::string openStar;
  engine::Handle<engine::Image> prevewImg;
  // The level index (0-based) the tile shows.
  int level = 0;
  engine::Handle<LevelSelect> levelSelect;

  // Sets up the tile for `level`; `star` is -1 for a locked tile, else 0..3. The tile's
  // object takes the name "Level <number>", so that a script can tap it.
  void Init(LevelSelect& owner, int level, bool isUnlock, int star);
  // Shows the star frames, the filled stars and the preview (hidden on a locked tile).
  void SetupStar(int star);
  // The tile's button: starts its level.
  void SelectedLevel();

  // A preview still being made is put in as soon as it is ready.
  void Update() override;

 private:
  bool unlocked_ = false;
};

}  // namespace inkwall
