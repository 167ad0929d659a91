// The common ground of the drawing and level fixtures: a scene with physics, a finger, a
// camera, the stroke and marker templates, and the drawing part's content, driven frame
// by frame.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/store/memory_store.h"

namespace inkwall {

class GameFixture {
 public:
  GameFixture();
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // The level children "DrawingManager" (its fields merged over thin-stroke defaults, with
  // the stroke, marker and pointer references) and "Pointer", the drawing pointer.
  static nlohmann::json DrawingChildren(const std::string& managerFields = "{}");

  void Frame(float seconds = 1 / 60.0f);
  void Frames(int count, float seconds = 1 / 60.0f);
  void Press(engine::Vec2 world);
  void Move(engine::Vec2 world);
  void Release();
  // Presses at `from`, moves in `steps` frames to `to`, holding each point `settle` frames.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, int settle = 2);
  // Drags a straight stroke with the finger and lifts it.
  void DrawStroke(engine::Vec2 from, engine::Vec2 to, int steps = 12);

  // Declared first so that it is destroyed last, after everything that writes to it.
  engine::MemoryStore store;
  engine::Scene scene;
  engine::PhysicsWorld physics{scene};
  engine::Input input;
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
  engine::Camera* camera = nullptr;
};

}  // namespace inkwall
