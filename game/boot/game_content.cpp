/*
 * Loads everything the game is built from and checks it up front, so that bad content stops the
 * program here and not in the middle of play. Component types are registered first, then templates
 * are loaded folder by folder, then the game's screen and each level it lists are checked. The
 * level list has one source, the GameManager in that screen, which is read by building the screen
 * in a scene of its own.
 */
#include "game/boot/game_content.h"

#include "engine/audio/sound_recipes.h"
#include "engine/content/content_error.h"
#include "engine/content/instantiate.h"
#include "engine/content/required_fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/registry/engine_components.h"
#include "game/actors/bee_components.h"
#include "game/actors/dog_components.h"
#include "game/actors/force_field_components.h"
#include "game/actors/hazard_components.h"
#include "game/actors/prop_components.h"
#include "game/audio/audio_components.h"
#include "game/boot/finger_path.h"
#include "game/core/event_dispatcher.h"
#include "game/drawing/companion_components.h"
#include "game/drawing/drawing_components.h"
#include "game/level/game_manager.h"
#include "game/level/hint_stroke.h"
#include "game/level/level_components.h"
#include "game/level/level_demands.h"
#include "game/progress/progress_components.h"
#include "game/screens/screen_components.h"
#include "game/services/service_components.h"

namespace inkwall {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterEngineComponents(registry);
  registry.Add<EventDispatcher>("EventDispatcher");
  RegisterAudioComponents(registry);
  RegisterDrawingComponents(registry);
  RegisterLevelComponents(registry);
  // Registered here with its check, so a hint whose path needs too many points is refused as
  // content, before anyone draws it.
  registry.Add<HintStroke>("HintStroke")
      .Field("points", &HintStroke::points)
      .Required()
      .Check(CheckHintPoints);
  RegisterBeeComponents(registry);
  RegisterDogComponents(registry);
  RegisterCompanionComponents(registry);
  RegisterHazardComponents(registry);
  RegisterPropComponents(registry);
  RegisterForceFieldComponents(registry);
  RegisterProgressComponents(registry);
  RegisterScreenComponents(registry);
  RegisterServiceComponents(registry);
}

std::unique_ptr<GameContent> LoadGameContent(const std::filesystem::path& contentDir) {
  engine::LoadSoundRecipes(contentDir / "sounds");
  auto content = std::make_unique<GameContent>();
  content->folder = contentDir;
  RegisterGameComponents(content->registry);
  // In the order they refer to each other: levels use prefabs, screens list the levels.
  for (const char* folder : {"prefabs", "levels", "screens"})
    content->library.LoadFolder(contentDir / folder);
  // Find allows for a missing screen, which becomes an error that names the folder. ShippedLevels
  // below looks the same name up and counts on it being there.
  const engine::Template* game = content->library.Find(kGameScreen);
  if (!game)
    throw engine::ContentError((contentDir / "screens").string(), std::string("holds no template named \"") +
                                                                      kGameScreen + "\" (the game's screen)");
  engine::CheckRequiredFields(*game);
  // Comes after the screen's own check because ShippedLevels builds that screen to read its list.
  // Only levels on the list are held to the demands; other templates in the levels folder are not.
  for (const engine::Template* level : ShippedLevels(*content)) CheckLevelDemands(*level);
  return content;
}

// The position in the result is the level index used elsewhere, so the manager's order is kept,
// duplicates included. A screen without a GameManager gives an empty list.
std::vector<const engine::Template*> ShippedLevels(const GameContent& content) {
  // This scene is gone when the function returns. The result points at templates, not at objects
  // built in it, so callers can go on using it.
  engine::Scene dormant;
  engine::Object& screen = engine::BuildDormant(dormant, content.library.Get(kGameScreen));
  std::vector<const engine::Template*> levels;
  if (const auto* game = screen.GetComponentInChildren<GameManager>(true))
    for (const engine::TemplateRef& level : game->levels) levels.push_back(level.get());
  return levels;
}

}  // namespace inkwall
