// A scene with its tween system, run at the headless frame rate.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"

namespace engine {

class TweenTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(scene, kFrame);
  }
  Transform& NewTransform(const char* name = "target", Vec2 position = {0, 0}) {
    Transform& t = scene.CreateObject(name).transform();
    t.SetPosition(position);
    return t;
  }

  Scene scene;
  TweenSystem tweens{scene};
};

}  // namespace engine
