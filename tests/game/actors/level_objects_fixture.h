// A level for the hazards, props and force fields: the game manager, a level controller
// with its drawing part, the objects under test from content, tweens, named sounds, and the
// sound and stage records of the trace; the clock is driven frame by frame.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween_system.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"
#include "tests/game/support/game_fixture.h"

namespace inkwall {

class LevelObjectsFixture : public GameFixture {
 public:
  static constexpr float kFrame = 1 / 60.0f;

  // `children` (a JSON array) joins the level beside its drawing part; `controllerFields` is
  // merged over the level controller's fields. The level is built, scaled by `levelScale` as
  // the game manager scales it once it has woken, and in play.
  explicit LevelObjectsFixture(const std::string& children, const std::string& controllerFields = "{}",
                               float levelScale = 1);
  ~LevelObjectsFixture();

  // Runs the callback the level handed to its drawing part, as a finished stroke does.
  void CompleteStroke();
  // Frames of `frame` seconds (1/60 s unless given), as many as `seconds` holds.
  void RunFor(float seconds, float frame = kFrame);
  engine::Object& InLevel(std::string_view path) const;
  template <class T>
  T& InLevel(std::string_view path) const {
    return *InLevel(path).GetComponent<T>();
  }
  // A body tagged `tag` made now under the level: a circle of `radius` at `at`.
  engine::Rigidbody2D& AddBody(const std::string& tag, engine::Vec2 at, float radius,
                               engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic);
  int SoundCount(std::string_view name) const;
  std::vector<std::string> stages;

  // JSON of a dog for `children`: a kinematic circle of radius 0.5 until it is released.
  static nlohmann::json Dog(const std::string& name, engine::Vec2 at);
  // JSON of an instance of template `name` at `at`, with `overrides`.
  static nlohmann::json Instance(const std::string& templateName, const std::string& name, engine::Vec2 at,
                                 const nlohmann::json& overrides = nlohmann::json::object());

  engine::NullAudioBackend audio;
  engine::TweenSystem tweens{scene};
  GameManager* game = nullptr;
  LevelController* level = nullptr;
  engine::Object* levelObject = nullptr;
  std::vector<std::string> sounds;
};

}  // namespace inkwall
