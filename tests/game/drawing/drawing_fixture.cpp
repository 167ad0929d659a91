#include "drawing_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/content/instantiate.h"
#include "engine/registry/engine_components.h"
#include "engine/store/prefs.h"
#include "game/drawing/drawing_components.h"
#include "game/drawing/freeze_moving.h"

namespace inkwall {
namespace {

constexpr const char* kStroke = R"({"name": "Stroke", "components": [
  {"type": "LineRenderer"},
  {"type": "Rigidbody2D", "fields": {"mass": 1}},
  {"type": "PolygonCollider2D"},
  {"type": "EdgeCollider2D"}]})";

constexpr const char* kMarker = R"({"name": "Marker"})";

}  // namespace

DrawingFixture::DrawingFixture(const std::string& managerFields, const std::string& extraObjects) {
  engine::Scene::SetActive(&scene);
  engine::Input::SetActive(&input);
  engine::Prefs::Use(&store);
  FreezeMoving::freeze = false;
  engine::RegisterEngineComponents(registry);
  RegisterDrawingComponents(registry);

  nlohmann::json fields = {{"widthStart", 0.2}, {"widthEnd", 0.2}, {"massScale", 1}, {"gravityScale", 1}};
  fields.merge_patch(nlohmann::json::parse(managerFields));
  fields["path"] = "Stroke";
  fields["massCenter"] = "Marker";
  fields["mousePointer"] = "Pointer";
  nlohmann::json levelJson = {
      {"name", "Level"},
      {"children",
       {{{"name", "DrawingManager"}, {"components", {{{"type", "DrawingManager"}, {"fields", fields}}}}},
        {{"name", "Pointer"},
         {"layer", "OnDraw"},
         {"components",
          {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}, {"freezeRotation", true}}}},
           {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}, {"isTrigger", true}}}},
           {{"type", "TargetJoint2D"}, {"fields", {{"maxForce", 10000}}}}}}}}}};
  if (!extraObjects.empty())
    for (auto& child : nlohmann::json::parse(extraObjects)) levelJson["children"].push_back(child);

  library.LoadText(kStroke, "Stroke.json");
  library.LoadText(kMarker, "Marker.json");
  library.LoadText(levelJson.dump(), "Level.json");

  auto& cameraObject = scene.CreateObject("Main Camera");
  camera = &cameraObject.AddComponent<engine::Camera>();
  auto& manager = scene.CreateObject("GameManager");
  game = &manager.AddComponent<GameManager>();
  game->CanDraw = true;
  level = &engine::Instantiate(scene, library.Get("Level"), engine::Vec2{0, 0});
  game->_currentLevel = level->handle();
  drawing = level->transform().Find("DrawingManager")->object().GetComponent<DrawingManager>();
  drawing->SetCallbackDrawcomplete([this] { ++completions; });
  Frame();
}

DrawingFixture::~DrawingFixture() {
  scene.Clear();
  engine::Input::SetActive(nullptr);
  engine::Prefs::Use(nullptr);
}

void DrawingFixture::Frame() {
  scene.BeginFrame(1 / 60.0f);
  scene.Tick();
  input.BeginFrame();
}

void DrawingFixture::Press(engine::Vec2 world) {
  input.PressPointer(camera->WorldToScreenPoint(world));
  Frame();
}

void DrawingFixture::Move(engine::Vec2 world) {
  input.MovePointer(camera->WorldToScreenPoint(world));
  Frame();
}

void DrawingFixture::Release() {
  input.ReleasePointer();
  Frame();
}

void DrawingFixture::Drag(engine::Vec2 from, engine::Vec2 to, int steps, int settle) {
  Press(from);
  for (int i = 1; i <= steps; ++i) {
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    for (int k = 1; k < settle; ++k) Frame();
  }
}

}  // namespace inkwall
