// Everything the game loads before it can show a screen: its sounds, and its templates
// (prefabs, levels, screens) checked against every component the game knows.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"

namespace inkwall {

// The template of the game's screen, which the program makes by name.
inline constexpr const char* kGameScreen = "Game";

struct GameContent {
  // The folder it was loaded from.
  std::filesystem::path folder;
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
};

// The engine's components and every game subsystem's.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// Loads content/sounds, then the templates under content/prefabs, content/levels and
// content/screens, in that order, and checks that the game screen, with every template it
// names, sets the fields its components require, and that no level of its list asks a
// prefab for more than it has (level_demands.h); throws ContentError (or std::runtime_error
// for a sound) naming the file and what is wrong.
std::unique_ptr<GameContent> LoadGameContent(const std::filesystem::path& contentDir);

// The templates of the game's level list, in order, as the game screen lists them (read from
// the screen as its template makes it, without running any of it).
std::vector<const engine::Template*> ShippedLevels(const GameContent& content);

}  // namespace inkwall
