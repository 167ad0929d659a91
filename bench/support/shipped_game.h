// What the game benchmarks start from: the shipped content loaded quietly, a headless run's
// options and the renderer's look at the shipped sprites.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/app/engine_options.h"
#include "engine/core/log.h"
#include "engine/render/sdl/scene_renderer.h"
#include "game/boot/game_content.h"

inline std::unique_ptr<inkwall::GameContent> ShippedContent() {
  engine::Log::SetStderr(false);
  return inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
}

inline engine::EngineOptions HeadlessOptions() {
  engine::EngineOptions options;
  options.headless = true;
  return options;
}

inline engine::SceneRendererDef ShippedSprites() {
  engine::SceneRendererDef def;
  def.spriteFolder = std::filesystem::path(INKWALL_CONTENT_DIR) / "sprites";
  return def;
}
