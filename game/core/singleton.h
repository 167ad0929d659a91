// A generic component base for a type that has one instance in a scene, created on first
// use when the scene holds none, and never created again there once one has been destroyed.
#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/core/type_name.h"

namespace inkwall {

// T derives from Singleton<T>; a T that overrides OnDestroy calls Singleton<T>::OnDestroy.
// The game's own managers use ManagerSingleton instead. What it keeps, it keeps for each
// scene: a T destroyed in one scene (a level built apart) leaves the others theirs.
template <class T>
class Singleton : public engine::Component {
 public:
  // The T in use in the active scene: the one found there, or a new one on an object
  // "(singleton) T" kept across scene loads. nullptr (with a warning) once a T of that scene
  // has been destroyed, since that happens when the application shuts its scenes down.
  // Throws std::logic_error when there is no active scene.
  static T* Instance() {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) throw std::logic_error("Singleton<" + TypeName<T>() + ">::Instance: no active scene");
    // Recursive, so that a T's Awake may read Instance while the T is being created.
    std::lock_guard<std::recursive_mutex> hold(_lock);
    State& state = scene->Local<State>();
    if (state.applicationIsQuitting) {
      engine::Log::Warning("[Singleton] Instance '" + TypeName<T>() +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    engine::Handle<T>& _instance = state._instance;
    if (!_instance) {
      const auto found = scene->FindObjectsOfType<T>();
      _instance = found.empty() ? engine::Handle<T>() : found.front()->template HandleOf<T>();
      if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the "
            "scene might fix it.");
        return _instance.get();
      }
      if (found.empty()) {
        engine::Object& object = scene->CreateObject("(singleton) " + TypeName<T>());
        _instance = object.AddComponent<T>().template HandleOf<T>();
        object.dontDestroyOnLoad = true;
        engine::Log::Info("[Singleton] An instance of " + TypeName<T>() + " is needed in the scene, so '" +
                          object.name + "' was created and kept across scene loads.");
      } else {
        engine::Log::Info("[Singleton] Using instance already created: " + _instance->object().name);
      }
    }
    return _instance.get();
  }

  static void Log(std::string_view message) { engine::Log::Info(message); }

  void OnDestroy() override {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    scene().template Local<State>().applicationIsQuitting = true;
  }

 private:
  // What one scene keeps of its T.
  struct State {
    engine::Handle<T> _instance;
    bool applicationIsQuitting = false;
  };
  // One for the process: it only keeps two threads from making a T at once.
  inline static std::recursive_mutex _lock;
};

}  // namespace inkwall
