/*
 * Plays a level headless up to a chosen game time, renders its scene off screen and writes the
 * picture as a PNG. The command sets up the session, applies the hint options, steps frames and
 * then hands the live scene to the render and save steps. Failures to make the folder or write the
 * file are thrown as OutputFileError.
 */
#include "game/authoring/level_snapshot.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/output_file_error.h"
#include "engine/core/scene.h"
#include "engine/core/write_file.h"
#include "engine/render/sdl/offscreen_renderer.h"
#include "engine/store/data_folder.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"

namespace inkwall {

engine::Picture GetTex(engine::Scene& scene, const engine::SceneRendererDef& look) {
  return engine::OffscreenRenderer(kSnapshotWidth, kSnapshotHeight, look).Draw(scene);
}

std::filesystem::path SaveTexture(const engine::Picture& texture, const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = dataFolder / "RenderOutput";
  // A folder that already exists sets no error, so only a real failure throws.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw engine::OutputFileError(folder.string(), "cannot make the folder: " + error.message());
  const std::filesystem::path file = folder / ("R_" + std::to_string(1) + ".png");
  // Replaced whole, so that the file is always a whole picture.
  const engine::Result<size_t> bytes = engine::WriteFile(file, texture.EncodePng());
  if (!bytes) throw engine::OutputFileError(file.string(), "cannot replace the snapshot: " + bytes.reason());
  engine::Log::Info(file.string());
  // Whole kilobytes, rounded down: 2047 bytes are logged as 1Kb.
  engine::Log::Info(fmt::format("{}Kb was saved as: {}", *bytes / 1024, folder.string()));
  return file;
}

std::filesystem::path TakeShot(engine::Scene& scene, const engine::SceneRendererDef& look,
                               const std::filesystem::path& dataFolder) {
  return SaveTexture(GetTex(scene, look), dataFolder);
}

void SnapshotCommand(const GameContent& content, const engine::EngineOptions& options,
                     const SnapshotDef& def) {
  const std::filesystem::path dataFolder = engine::DataFolder::Resolve(
      options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
  // The game's log stays quiet while the level plays; the shot's own lines are the output.
  engine::Log::SetStderr(false);
  engine::EngineOptions headless = options;
  headless.headless = true;
  // The player's progress stays as it is: the level is played in a store of its own.
  GameSession session(content, headless, engine::RunSetup{.playerData = false});
  // A level file wins over an index; with neither, the first level is played.
  if (def.levelFile)
    session.PlayTemplate(*def.levelFile);
  else
    session.PlayLevel(def.level.value_or(0));
  if (def.showHint)
    if (LevelController* level = GameManager::Instance()->CurrentLevelController()) level->ShowHint();
  if (def.drawHint) session.DrawStroke(session.HintPoints());
  // A reference, so the loop sees the clock move with each frame. The small tolerance absorbs
  // rounding: for a shot at 0.1, a clock at 0.0999995 counts as arrived instead of running one
  // more frame. A time already reached runs none.
  const engine::Time& time = session.run().scene().time;
  while (time.unscaledTime + 1e-6 < def.at) session.loop().Frame();
  engine::SceneRendererDef look;
  look.spriteFolder = content.folder / "sprites";
  // Must come before the shot, whose two log lines are the command's output.
  engine::Log::SetStderr(true);
  TakeShot(session.run().scene(), look, dataFolder);
}

}  // namespace inkwall
