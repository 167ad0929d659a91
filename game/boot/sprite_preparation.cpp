#include "game/boot/sprite_preparation.h"

#include <algorithm>
#include <string>

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/level/game_manager.h"

namespace inkwall {

std::vector<engine::SpriteUse> GameSpriteUses(const GameContent& content, const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::MainOf(scene);
  engine::SpriteSurvey survey(camera ? camera->orthographicSize : 8);
  survey.AddScene(scene);

  const auto managers = scene.FindObjectsOfType<GameManager>(true);
  const GameManager* game = managers.empty() ? nullptr : managers.front();
  std::vector<const engine::Template*> levels;
  engine::Vec2 levelScale{GameManager::kLevelScale, GameManager::kLevelScale};
  if (game) {
    for (const engine::TemplateRef& level : game->levels)
      if (level) levels.push_back(level.get());
    if (game->rootLevel) levelScale *= game->rootLevel->transform().lossyScale();
  }

  // Built in a scene of their own that never runs: none of their code wakes.
  engine::Scene dormant;
  engine::Object& inLevel = dormant.CreateObject("AtLevelScale");
  inLevel.transform().SetLocalScale(levelScale);
  engine::Object& onItsOwn = dormant.CreateObject("AtOwnScale");
  for (const std::string& name : content.library.names()) {
    // The game screen is the one built in the scene, surveyed above.
    if (name == "Game") continue;
    const engine::Template& source = content.library.Get(name);
    survey.AddTree(engine::BuildDormant(dormant, source, &inLevel.transform()));
    // Prefabs are also made outside any level (the stroke, effects).
    if (std::find(levels.begin(), levels.end(), &source) == levels.end())
      survey.AddTree(engine::BuildDormant(dormant, source, &onItsOwn.transform()));
  }
  return survey.uses();
}

}  // namespace inkwall
