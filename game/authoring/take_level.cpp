/*
 * Builds a headless session so that a live game manager exists, lets it fill its level list, and
 * then copies the names from that list into the screen's JSON. The JSON is read again from the
 * template's own file, so only the list differs in what is written out.
 */
#include "game/authoring/take_level.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "game/authoring/content_json.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"

namespace inkwall {

void TakeLevelCommand(const GameContent& content, uint32_t seed, const std::filesystem::path& out) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  engine::Log::SetStderr(false);
  GameSession session(content, options, engine::RunSetup{.playerData = false});
  engine::Log::SetStderr(true);
  GameManager& game = *GameManager::Instance();
  // The last index filled must exist already: with a last index of 298, 299 levels pass and 298 do
  // not.
  if (static_cast<int>(game.levels.size()) <= GameManager::kTakenLast)
    throw std::out_of_range(fmt::format("take-level fills level indices {} to {}: the list has {} levels",
                                        GameManager::kTakenFirst, GameManager::kTakenLast,
                                        game.levels.size()));
  game.TakeLevel();

  const engine::Template& screen = content.library.Get(kGameScreen);
  ContentJson json = ReadContentFile(screen.file());
  ContentJson names = ContentJson::array();
  for (const engine::TemplateRef& level : game.levels) names.push_back(level->name());
  // Only the components of the root's direct children are looked at, so the GameManager has to sit
  // on one of those.
  for (auto& child : json["children"]) {
    if (!child.contains("components")) continue;
    for (auto& component : child["components"])
      if (component.value("type", "") == "GameManager") component["fields"]["levels"] = names;
  }
  WriteContentFile(out, json);
}

}  // namespace inkwall
