// A scene apart from the run's, for what must never reach the run (a level built to draw its
// preview): while work runs in it, the slots the engine keeps for code without a scene at hand
// are its own.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "engine/tween/tween_system.h"

namespace engine {

class AudioBackend;
class Input;
class KeyValueStore;
class Vibrator;

// Inside, the scene is the active one, with physics and tweens of its own, no input, a store
// of its own in memory (the player's is neither read nor written), no sound, no vibration,
// and nothing of what happens reaches the trace. The run's slots come back when the work
// returns or throws. Main thread only.
class IsolatedScene {
 public:
  explicit IsolatedScene(uint32_t seed = 1);
  // Clears the scene inside, so that what its objects do as they go stays inside too.
  ~IsolatedScene();
  IsolatedScene(const IsolatedScene&) = delete;
  IsolatedScene& operator=(const IsolatedScene&) = delete;

  // Runs `work(scene)` inside; returns what it returns.
  template <class Work>
  decltype(auto) Run(Work&& work) {
    const Inside inside(*this);
    return std::forward<Work>(work)(scene_);
  }

 private:
  // Installs the scene's slots while it lives and puts back the ones it found.
  class Inside {
   public:
    explicit Inside(IsolatedScene& apart);
    ~Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    Trace::Silence silence_;
    Scene* scene_;
    Input* input_;
    KeyValueStore* store_;
    AudioBackend* audio_;
    Vibrator* vibrator_;
  };

  MemoryStore store_;
  Scene scene_;
  PhysicsWorld physics_{scene_};
  TweenSystem tweens_{scene_};
};

}  // namespace engine
