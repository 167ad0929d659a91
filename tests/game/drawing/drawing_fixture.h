// A small level for the drawing part: camera, physics, the game manager, the drawing
// pointer and stroke template from content, and a finger driven frame by frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/store/memory_store.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"

namespace inkwall {

class DrawingFixture {
 public:
  // `managerFields` is the JSON of the DrawingManager's fields, merged over sound defaults.
  explicit DrawingFixture(const std::string& managerFields = "{}", const std::string& extraObjects = "");
  ~DrawingFixture();

  void Frame();
  void Press(engine::Vec2 world);
  void Move(engine::Vec2 world);
  void Release();
  // Presses at `from`, moves in `steps` frames to `to`, holding each point `settle` frames.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, int settle = 2);

  engine::MemoryStore store;
  engine::Scene scene;
  engine::PhysicsWorld physics{scene};
  engine::Input input;
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
  engine::Camera* camera = nullptr;
  GameManager* game = nullptr;
  DrawingManager* drawing = nullptr;
  engine::Object* level = nullptr;
  int completions = 0;
};

}  // namespace inkwall
