// Writes a level file's JSON the way the shipped levels are written: the level controller
// with its settings, the drawing part and its pointer, the ground, then each dog, hive,
// block, hazard and prop in the order they are placed, every reference wired.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "game/authoring/content_json.h"

namespace inkwall {

// The drawing part's settings for a level that changes the stroke.
struct StrokeSettings {
  // Seconds until the stroke goes (0: it stays); a stroke that hangs where it is drawn; the
  // weight of the stroke (0: the prefab's own).
  float lifeTime = 0;
  bool hangs = false;
  float massScale = 0;
  // The pointer pins itself to a dog it touches, ending the line there.
  bool pinning = false;
};

class LevelBuilder {
 public:
  // `ink` is in world units, as the level controller keeps it.
  LevelBuilder(std::string name, float ink, int beesPerHive);

  void SetInk(float ink) { ink_ = ink; }
  void SetBeesPerHive(int bees) { beesPerHive_ = bees; }
  void SetStroke(const StrokeSettings& stroke) { stroke_ = stroke; }
  // The dogs stay as placed once the stroke is finished (each dog still lets itself go).
  void KeepDogsStill() { freezeAfterDraw_ = false; }
  // A level wider than the view: grounds from `left` to `right`, end walls there, no side
  // borders, and a camera that follows the first dog.
  void MakeWide(float left, float right);

  // Positions are level units; rotations degrees.
  std::string Ground(engine::Vec2 at = {0, -5});
  std::string Wall(engine::Vec2 at, engine::Vec2 size, float rotation = 0);
  std::string Dog(engine::Vec2 at, bool walking = false);
  std::string Hive(engine::Vec2 at);
  std::string Spike(engine::Vec2 at);
  std::string Spider(engine::Vec2 at);
  std::string Bomb(engine::Vec2 at);
  std::string Zapper(engine::Vec2 at);
  // A plank going to world `endValue` (x for a sideways one, else y) and back, each leg `time`.
  std::string Shuttle(engine::Vec2 at, bool sideways, float endValue, float time, float width = 1);
  std::string Crate(engine::Vec2 at, engine::Vec2 size = {1, 1});
  std::string Boulder(engine::Vec2 at);
  std::string BlackHole(engine::Vec2 at);
  // Blows with `force` (world units) on the stroke and on these objects; rotated to blow that way.
  std::string Fan(engine::Vec2 at, float rotation, engine::Vec2 force, std::vector<std::string> bodies = {});
  std::string Ice(engine::Vec2 at, engine::Vec2 size);
  std::string NoDrawZone(engine::Vec2 at, engine::Vec2 size);
  // A portal at `at` and its exit at `exit`, with the carrier of what travels.
  std::string Portal(engine::Vec2 at, engine::Vec2 exit);
  std::string Pond(engine::Vec2 at, float width = 1);

  const std::vector<std::string>& dogs() const { return dogs_; }
  // The level file, ending with a hint that goes nowhere until the solver gives it points.
  ContentJson Build() const;

 private:
  std::string Next(const char* prefix);
  ContentJson& Place(const char* prefab, const char* prefix, engine::Vec2 at);

  std::string name_;
  float ink_;
  int beesPerHive_;
  bool freezeAfterDraw_ = true;
  StrokeSettings stroke_;
  bool wide_ = false;
  engine::Vec2 firstDog_{0, 0};
  std::vector<ContentJson> children_;
  std::vector<std::string> dogs_, hives_, blackHoles_;
  std::vector<std::pair<std::string, int>> counts_;
};

}  // namespace inkwall
