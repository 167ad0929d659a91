/*
 * Builds a level from JSON, with the drawing parts and a test's extra objects as children,
 * instantiates it beside a game manager and runs one frame before the test starts.
 */
#include "drawing_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/content/instantiate.h"

namespace inkwall {

DrawingFixture::DrawingFixture(const std::string& managerFields, const std::string& extraObjects) {
  nlohmann::json levelJson = {{"name", "Level"}, {"children", DrawingChildren(managerFields)}};
  if (!extraObjects.empty())
    for (auto& child : nlohmann::json::parse(extraObjects)) levelJson["children"].push_back(child);
  library.LoadText(levelJson.dump(), "Level.json");

  game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  game->CanDraw = true;
  level = &engine::Instantiate(scene, library.Get("Level"), engine::Vec2{0, 0});
  game->_currentLevel = level->handle();
  drawing = level->transform().Find("DrawingManager")->object().GetComponent<DrawingManager>();
  // The callback holds the fixture's address, so the fixture must stay where it was built.
  drawing->SetCallbackDrawcomplete([this] { ++completions; });
  Frame();
}

}  // namespace inkwall
