// A snapshot of the level view for authors: the 720 × 1280 picture of the scene as the game
// draws it, written as a PNG in the data folder's "RenderOutput", one file that each snapshot
// replaces.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/engine_options.h"
#include "engine/render/sdl/picture.h"
#include "engine/render/sdl/scene_renderer_def.h"
#include "game/boot/game_content.h"

namespace engine {
class Scene;
class Template;
}  // namespace engine

namespace inkwall {

inline constexpr int kSnapshotWidth = 720;
inline constexpr int kSnapshotHeight = 1280;

// A new 720 × 1280 picture of the scene's view.
engine::Picture GetTex(engine::Scene& scene, const engine::SceneRendererDef& look);

// Encodes the picture as PNG into dataFolder/RenderOutput/R_1.png (the folder made when
// missing, the file replaced whole); logs the file's path, then its size in kilobytes and
// "Kb was saved as: " and the folder. Returns the file. Throws OutputFileError.
std::filesystem::path SaveTexture(const engine::Picture& texture, const std::filesystem::path& dataFolder);

// SaveTexture(GetTex()).
std::filesystem::path TakeShot(engine::Scene& scene, const engine::SceneRendererDef& look,
                               const std::filesystem::path& dataFolder);

struct SnapshotDef {
  // A shipped level, or a level file; the game's time of the picture; the hint shown as
  // a rewarded video shows it, or drawn as the stroke.
  std::optional<int> level;
  const engine::Template* levelFile = nullptr;
  double at = 0.1;
  bool showHint = false;
  bool drawHint = false;
};

// The snapshot command: plays the level headless until `at` and takes the shot.
void SnapshotCommand(const GameContent& content, const engine::EngineOptions& options,
                     const SnapshotDef& def);

}  // namespace inkwall
