// What a level places, as the content tools compare, classify and grade levels: each object
// with its kind (the prefab it copies) and where it sits in level units, and the settings of
// the level and of its drawing part.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace engine {
class Template;
}  // namespace engine

namespace inkwall {

struct PlacedObject {
  // The prefab the object copies; an object written out in the level itself is known by its
  // components, in brackets ("(SpriteRenderer+BoxCollider2D)").
  std::string kind;
  engine::Vec2 position{0, 0};
  // The object's size: its scale, times its box's size for an object with a box collider
  // (walls, the ground, ice, crates).
  engine::Vec2 size{1, 1};
  float rotation = 0;
};

struct LevelLayout {
  std::string name;
  // Every object the level places but the drawing part, its pointer and the hint, in the
  // order the level lists them, nested groups flattened.
  std::vector<PlacedObject> objects;
  // Level units of stroke that empty the gauge (the level controller's limit is in world
  // units, 0.8 of these).
  float ink = 0;
  int hives = 0;
  int beesPerHive = 0;
  int dogs = 0;
  // The drawing part: a stroke that goes after this many seconds (0: it stays), a stroke
  // that hangs where it is drawn, and the weight of the stroke.
  float strokeLifeTime = 0;
  bool strokeHangs = false;
  float strokeMassScale = 0;
  // The drawing pointer pins itself to a dog it touches, ending the line there.
  bool pinningPointer = false;
  // The hint's points in level units; empty without a hint.
  std::vector<engine::Vec2> hint;

  int bees() const { return hives * beesPerHive; }
  // The level-unit length of the hint's path.
  float HintLength() const;
  int Count(const std::string& kind) const;
};

// Reads the level as the template makes it, without waking any of its code.
LevelLayout ReadLayout(const engine::Template& level);

}  // namespace inkwall
