// Component types the content tests register, covering every field kind, references to
// objects, components (also through a base type), templates and methods.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/method_binding.h"
#include "engine/content/template_library.h"
#include "engine/content/template_ref.h"
#include "engine/core/scene.h"

namespace content_test {

using namespace engine;

enum class Mood { Calm, Angry };

// What components saw while waking, in order; each test starts it empty.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A base type that fields refer to without naming the concrete component.
class Part : public Component {};

class Head : public Part {
 public:
  int size = 0;
  int nods = 0;
  // What Turn and Tilt were given, in turn.
  std::vector<std::string> turns;
  void Nod() { ++nods; }
  void Turn(Handle<Object> towards) { turns.push_back(towards ? towards->name : "nothing"); }
  void Tilt(bool left) { turns.push_back(left ? "left" : "right"); }
};

class Mover : public Component {
 public:
  bool flying = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Vec2 direction{0, 0};
  Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> steps;
  LayerMask hits;
};

class Linker : public Component {
 public:
  Handle<Object> target;
  Handle<Head> head;
  Handle<Part> part;
  std::vector<Handle<Object>> exits;
  TemplateRef spawn;
  MethodBinding onTap;
  std::vector<std::function<void()>> handlers;
};

// Notes its wake calls, and in Awake whether the head it refers to already has its size.
class Watcher : public Component {
 public:
  Handle<Head> head;
  std::string id;
  void Awake() override {
    Journal().push_back(id + ".Awake head=" + (head ? std::to_string(head->size) : "none"));
  }
  void OnEnable() override { Journal().push_back(id + ".OnEnable"); }
};

class Swarm : public Component {};

inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.AddEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  registry.Add<Head>("Head")
      .Field("size", &Head::size)
      .Method("Nod", &Head::Nod)
      .Method("Turn", &Head::Turn)
      .Method("Tilt", &Head::Tilt);
  registry.Add<Mover>("Mover")
      .Field("flying", &Mover::flying)
      .Field("count", &Mover::count)
      .Field("speed", &Mover::speed)
      .Field("label", &Mover::label)
      .Field("direction", &Mover::direction)
      .Field("tint", &Mover::tint)
      .Field("mood", &Mover::mood)
      .Field("steps", &Mover::steps)
      .Field("hits", &Mover::hits);
  registry.Add<Linker>("Linker")
      .Field("target", &Linker::target)
      .Field("head", &Linker::head)
      .Field("part", &Linker::part)
      .Field("exits", &Linker::exits)
      .Field("spawn", &Linker::spawn)
      .Field("onTap", &Linker::onTap)
      .Field("handlers", &Linker::handlers);
  registry.Add<Watcher>("Watcher").Field("head", &Watcher::head).Field("id", &Watcher::id);
  // A costly kind: three a template at most.
  registry.Add<Swarm>("Swarm").AtMost(3);
}

// A registry with the test types, a library on it and a scene to instantiate into.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    RegisterTestComponents(registry);
    Journal().clear();
  }

  // Loads `json` as if it were the file "<name>.json".
  const Template& Load(std::string_view name, std::string_view json) {
    library.LoadText(json, std::string(name) + ".json");
    return library.Get(name);
  }

  ComponentRegistry registry;
  TemplateLibrary library{registry};
  Scene scene;
};

}  // namespace content_test
