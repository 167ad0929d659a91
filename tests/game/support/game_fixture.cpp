/*
 * Installs the fixture's own store, scene and input as the engine's globals, then drives them one
 * frame at a time. Press, Move and Release each change the pointer and run one frame, and Drag and
 * DrawStroke are built from them. The globals point into the fixture, so the destructor must unset
 * them.
 */
#include "game_fixture.h"

#include "engine/app/frame.h"
#include "engine/registry/engine_components.h"
#include "engine/store/prefs.h"
#include "game/drawing/companion_components.h"
#include "game/drawing/drawing_components.h"

namespace inkwall {
namespace {

constexpr const char* kStroke = R"({"name": "Stroke", "components": [
  {"type": "LineRenderer"},
  {"type": "Rigidbody2D", "fields": {"mass": 1}},
  {"type": "PolygonCollider2D"},
  {"type": "EdgeCollider2D"}]})";

constexpr const char* kMarker = R"({"name": "Marker"})";

}  // namespace

GameFixture::GameFixture() {
  engine::Prefs::Use(&store);
  engine::Scene::SetActive(&scene);
  engine::Input::SetActive(&input);
  engine::RegisterEngineComponents(registry);
  RegisterDrawingComponents(registry);
  RegisterCompanionComponents(registry);
  library.LoadText(kStroke, "Stroke.json");
  library.LoadText(kMarker, "Marker.json");
  camera = &scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
}

GameFixture::~GameFixture() {
  // Cleared while the input, scene and prefs are still installed, so that objects torn down here
  // can still reach them.
  scene.Clear();
  engine::Input::SetActive(nullptr);
  engine::Scene::SetActive(nullptr);
  engine::Prefs::Use(nullptr);
}

nlohmann::json GameFixture::DrawingChildren(const std::string& managerFields) {
  nlohmann::json fields = {{"widthStart", 0.2}, {"widthEnd", 0.2}, {"massScale", 1}, {"gravityScale", 1}};
  fields.merge_patch(nlohmann::json::parse(managerFields));
  // Set after the merge, so `managerFields` cannot replace these three references; {"widthStart":
  // 0.5} changes that width and leaves widthEnd at 0.2.
  fields["path"] = "Stroke";
  fields["massCenter"] = "Marker";
  fields["mousePointer"] = "Pointer";
  return {{{"name", "DrawingManager"}, {"components", {{{"type", "DrawingManager"}, {"fields", fields}}}}},
          {{"name", "Pointer"},
           {"layer", "OnDraw"},
           {"components",
            {{{"type", "SpriteRenderer"}},
             {{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}, {"freezeRotation", true}}}},
             {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}, {"isTrigger", true}}}},
             {{"type", "TargetJoint2D"}, {"fields", {{"maxForce", 10000}}}}}}}};
}

void GameFixture::Frame(float seconds) {
  scene.time.BeginFrame(seconds);
  input.PlaceWith(camera);
  engine::Tick(scene);
  // Comes after the tick, so the tick sees a press or release made just before Frame.
  input.BeginFrame();
}

void GameFixture::Frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void GameFixture::Press(engine::Vec2 world) {
  input.PressPointerInWorld(world);
  Frame();
}

void GameFixture::Move(engine::Vec2 world) {
  input.MovePointerInWorld(world);
  Frame();
}

void GameFixture::Release() {
  input.ReleasePointer();
  Frame();
}

void GameFixture::Drag(engine::Vec2 from, engine::Vec2 to, int steps, int settle) {
  Press(from);
  // Starts at 1 because Press has already spent a frame at `from`; 4 steps from x = 0 to 8 visit
  // 2, 4, 6 and 8.
  for (int i = 1; i <= steps; ++i) {
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    // Move has already run one of the `settle` frames.
    Frames(settle - 1);
  }
}

void GameFixture::DrawStroke(engine::Vec2 from, engine::Vec2 to, int steps) {
  // With 12 steps this takes 1 + 12 * 2 frames, and Release adds one, making 26.
  Drag(from, to, steps, 2);
  Release();
}

}  // namespace inkwall
