// A scene with a physics world and a few ways to put bodies in it, for the physics tests.
#pragma once

#include <string>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::testing {

struct PhysicsScene {
  Scene scene;
  PhysicsWorld physics{scene};

  // Frames of one fixed step each.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine::RunFrame(scene, scene.time.fixedDeltaTime);
  }

  // A static box collider without a body: it sits on the ground body.
  Object& Ground(Vec2 position = {0, 0}, Vec2 size = {20, 1}, std::string name = "ground") {
    Object& o = scene.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider2D>().SetSize(size);
    return o;
  }

  Object& Ball(Vec2 position, float radius = 0.25f, std::string name = "ball",
               RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    Object& o = scene.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    o.AddComponent<Rigidbody2D>().SetBodyType(type);
    o.AddComponent<CircleCollider2D>().SetRadius(radius);
    return o;
  }
};

}  // namespace engine::testing
