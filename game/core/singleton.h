// A generic component base for a type that has one instance, created on first use when
// the scene holds none, and never created again once one has been destroyed.
#pragma once

#include <atomic>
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
// The game's own managers use ManagerSingleton instead.
template <class T>
class Singleton : public engine::Component {
 public:
  // The T in use: the one in the active scene, or a new one on an object
  // "(singleton) T" kept across scene loads. nullptr (with a warning) once any T has
  // been destroyed, since that happens when the application shuts its scenes down.
  // Throws std::logic_error when it would have to look for one without an active scene.
  static T* Instance() {
    if (applicationIsQuitting) {
      engine::Log::Warning("[Singleton] Instance '" + TypeName<T>() +
                           "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    // Recursive, so that a T's Awake may read Instance while the T is being created.
    std::lock_guard<std::recursive_mutex> hold(_lock);
    if (!_instance) {
      engine::Scene* scene = engine::Scene::Active();
      if (!scene) throw std::logic_error("Singleton<" + TypeName<T>() + ">::Instance: no active scene");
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

  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  inline static engine::Handle<T> _instance;
  inline static std::recursive_mutex _lock;
  // Read before the lock is taken, hence atomic.
  inline static std::atomic<bool> applicationIsQuitting = false;
};

}  // namespace inkwall
