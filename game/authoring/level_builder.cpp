/*
 * Collects a level's objects as JSON children and puts them together into a whole level. Each
 * placing method adds its object and returns the name it was given, by which other objects can
 * refer to it. Dog and hive names are also kept, since Build lists them in the level controller.
 * Build then adds the drawing objects and, for a wide level with a dog, a camera.
 */
#include "game/authoring/level_builder.h"

#include <cmath>

namespace inkwall {
namespace {

// Three decimals, worked out in double so that the file gets short numbers: 0.1f widens to
// 0.1000000015, becomes 100 after scaling and rounding, and is written as 0.1.
double Round(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

ContentJson Vec(engine::Vec2 v) { return ContentJson::array({Round(v.x), Round(v.y)}); }

// Objects that wait for the finished stroke name the level's root, which carries the level
// controller.
ContentJson ToLevel(const char* component) { return {{component, {{"lvController", "."}}}}; }

}  // namespace

LevelBuilder::LevelBuilder(std::string name, float ink, int beesPerHive)
    : name_(std::move(name)), ink_(ink), beesPerHive_(beesPerHive) {}

// Numbers the names separately for each prefix, keeping the next number to give. The first "Wall"
// is Wall0 and stores 1; the second is Wall1 and stores 2. Prefabs that share a prefix, as Dog and
// WalkingDog do, share the count, so their names never clash.
std::string LevelBuilder::Next(const char* prefix) {
  for (auto& [p, n] : counts_)
    if (p == prefix) return prefix + std::to_string(n++);
  counts_.emplace_back(prefix, 1);
  return std::string(prefix) + "0";
}

// The reference is to the last child, and adding another may move it, so callers must finish with
// it before they place anything else.
ContentJson& LevelBuilder::Place(const char* prefab, const char* prefix, engine::Vec2 at) {
  ContentJson child{{"template", prefab}, {"name", Next(prefix)}, {"transform", {{"position", Vec(at)}}}};
  children_.push_back(std::move(child));
  return children_.back();
}

void LevelBuilder::MakeWide(float left, float right) {
  wide_ = true;
  // Pieces go 12 apart until one would start at or past the right wall. From -12 to 12 they are at
  // -6.1, 5.9 and 17.9; the next, at 29.9, would start at 23.9.
  for (float x = left + 5.9f; x - 6 < right; x += 12) Ground({x, -5});
  Wall({left, 0}, {0.4f, 12});
  Wall({right, 0}, {0.4f, 12});
}

std::string LevelBuilder::Ground(engine::Vec2 at) {
  return Place("Ground", "Ground", at)["name"].get<std::string>();
}

std::string LevelBuilder::Wall(engine::Vec2 at, engine::Vec2 size, float rotation) {
  ContentJson& wall = Place("Wall", "Wall", at);
  wall["transform"]["scale"] = Vec(size);
  // Written only when it differs from zero; otherwise the template's own rotation stands. Widths
  // and crate sizes of 1 are left out in the same way.
  if (rotation != 0) wall["transform"]["rotation"] = Round(rotation);
  return wall["name"];
}

std::string LevelBuilder::Dog(engine::Vec2 at, bool walking) {
  ContentJson& dog = Place(walking ? "WalkingDog" : "Dog", "Dog", at);
  dog["overrides"] = ToLevel("Player");
  // Must come before the name is added, as an empty list is what marks the first dog. Build starts
  // the camera at this place.
  if (dogs_.empty()) firstDog_ = at;
  dogs_.push_back(dog["name"]);
  return dogs_.back();
}

std::string LevelBuilder::Hive(engine::Vec2 at) {
  ContentJson& hive = Place("Hive", "Hive", at);
  hive["overrides"] = ToLevel("BeeSpawnerController");
  hives_.push_back(hive["name"]);
  return hives_.back();
}

std::string LevelBuilder::Spike(engine::Vec2 at) {
  ContentJson& spike = Place("Spike", "Spike", at);
  spike["overrides"] = ToLevel("SpikeController");
  return spike["name"];
}

std::string LevelBuilder::Spider(engine::Vec2 at) {
  ContentJson& spider = Place("Spider", "Spider", at);
  // The controller's override is nested under Body, one step deeper than for the other objects.
  spider["overrides"] = {{"Body", ToLevel("SpiderController")}};
  return spider["name"];
}

std::string LevelBuilder::Bomb(engine::Vec2 at) {
  ContentJson& bomb = Place("Bomb", "Bomb", at);
  bomb["overrides"] = ToLevel("BombController");
  return bomb["name"];
}

std::string LevelBuilder::Zapper(engine::Vec2 at) { return Place("Zapper", "Zapper", at)["name"]; }

std::string LevelBuilder::Shuttle(engine::Vec2 at, bool sideways, float endValue, float time, float width) {
  // The same flag picks the template here and the component below, so PlatformX goes with MoveX
  // and PlatformY with MoveY.
  ContentJson& plank = Place(sideways ? "PlatformX" : "PlatformY", "Platform", at);
  if (width != 1) plank["transform"]["scale"] = Vec({width, 1});
  plank["overrides"] = {{sideways ? "MoveX" : "MoveY",
                         {{"lvController", "."}, {"endValue", Round(endValue)}, {"time", Round(time)}}}};
  return plank["name"];
}

std::string LevelBuilder::Crate(engine::Vec2 at, engine::Vec2 size) {
  ContentJson& crate = Place("Box", "Crate", at);
  if (size != engine::Vec2{1, 1}) crate["transform"]["scale"] = Vec(size);
  crate["overrides"] = ToLevel("BoxController");
  return crate["name"];
}

std::string LevelBuilder::Boulder(engine::Vec2 at) {
  ContentJson& boulder = Place("Boulder", "Boulder", at);
  boulder["overrides"] = ToLevel("BoxController");
  return boulder["name"];
}

std::string LevelBuilder::BlackHole(engine::Vec2 at) {
  // Its overrides are left to Build, because dogs placed after it would be missing from a list
  // written now.
  ContentJson& hole = Place("BlackHole", "Hole", at);
  blackHoles_.push_back(hole["name"]);
  return hole["name"];
}

std::string LevelBuilder::Fan(engine::Vec2 at, float rotation, engine::Vec2 force,
                              std::vector<std::string> bodies) {
  ContentJson& fan = Place("Fan", "Fan", at);
  if (rotation != 0) fan["transform"]["rotation"] = Round(rotation);
  // The body names go in as given, without a check that such objects have been placed.
  fan["overrides"] = {
      {"FanController", {{"lvController", "."}, {"force", Vec(force)}, {"playerRigLst", bodies}}}};
  return fan["name"];
}

std::string LevelBuilder::Ice(engine::Vec2 at, engine::Vec2 size) {
  ContentJson& ice = Place("Ice", "Ice", at);
  ice["transform"]["scale"] = Vec(size);
  return ice["name"];
}

std::string LevelBuilder::NoDrawZone(engine::Vec2 at, engine::Vec2 size) {
  ContentJson& zone = Place("NoDrawZone", "Zone", at);
  zone["transform"]["scale"] = Vec(size);
  zone["overrides"] = ToLevel("ForbidController");
  return zone["name"];
}

std::string LevelBuilder::Portal(engine::Vec2 at, engine::Vec2 exit) {
  // Both names are taken before anything is added, since the portal refers to its exit and carrier
  // ahead of them in the list. The first portal makes Portal0, Exit0 and Portal0Carrier; the
  // carrier borrows the portal's number, so it needs no count of its own.
  const std::string name = Next("Portal"), exitName = Next("Exit");
  children_.push_back({{"template", "Portal"},
                       {"name", name},
                       {"transform", {{"position", Vec(at)}}},
                       {"overrides", {{"Teleport", {{"endPos", exitName}, {"carrier", name + "Carrier"}}}}}});
  children_.push_back(
      {{"template", "PortalExit"}, {"name", exitName}, {"transform", {{"position", Vec(exit)}}}});
  children_.push_back({{"name", name + "Carrier"}});
  return name;
}

std::string LevelBuilder::Pond(engine::Vec2 at, float width) {
  ContentJson& pond = Place("Pond", "Pond", at);
  if (width != 1) pond["transform"]["scale"] = Vec({width, 1});
  return pond["name"];
}

// Changes nothing in the builder, so it can be called again after more objects are placed.
ContentJson LevelBuilder::Build() const {
  ContentJson fields{{"LineLenghLimit", Round(ink_)},
                     {"countOfBeePerBeehive", beesPerHive_},
                     {"isPlayerFreezeAfterDraw", freezeAfterDraw_},
                     {"beeSpawnLst", hives_},
                     {"player", dogs_},
                     {"draw", "DrawingManager"},
                     {"hint", "Hint"},
                     {"ExplosionFX", "Explosion"},
                     {"borderLeft", wide_ ? "NoBorder" : "BorderLeft"},
                     {"borderRight", wide_ ? "NoBorder" : "BorderRight"}};
  // The ink goes both here and into the level controller's fields, so the two limits agree.
  ContentJson drawing{{"mousePointer", "Pointer"}, {"lenghLimit", Round(ink_)}};
  // A lifetime or mass scale of zero or less is not written, which leaves the template's own
  // value.
  if (stroke_.lifeTime > 0) drawing["lifeTime"] = Round(stroke_.lifeTime);
  if (stroke_.hangs) drawing["fixedPosition"] = true;
  if (stroke_.massScale > 0) drawing["massScale"] = Round(stroke_.massScale);

  ContentJson children = ContentJson::array();
  children.push_back({{"template", "DrawingManager"},
                      {"name", "DrawingManager"},
                      {"overrides", {{"DrawingManager", drawing}}}});
  // Both kinds are named "Pointer", so the drawing's mousePointer finds whichever one is used.
  if (stroke_.pinning)
    children.push_back({{"template", "PinningPointer"},
                        {"name", "Pointer"},
                        {"overrides", {{"HingeJointDrawing", {{"drawingMgr", "DrawingManager"}}}}}});
  else
    children.push_back({{"template", "Pointer"}, {"name", "Pointer"}});
  // Each child is taken by copy, because a black hole's overrides are filled in here and the
  // builder's own list must stay as it was.
  for (ContentJson child : children_) {
    // A black hole pulls every dog of the level.
    if (child.value("template", "") == "BlackHole")
      child["overrides"] = {{"BlackHoleController", {{"lvController", "."}, {"dogs", dogs_}}}};
    children.push_back(std::move(child));
  }
  // Without a dog there is no name to follow, and front() on the empty list would be undefined.
  if (wide_ && !dogs_.empty())
    children.push_back({{"template", "FollowCamera"},
                        {"name", "Camera"},
                        {"transform", {{"position", Vec({firstDog_.x, 0})}}},
                        {"overrides", {{"SmoothCamera", {{"target", dogs_.front()}, {"fixedY", 0}}}}}});
  ContentJson level{{"name", name_},
                    {"components", ContentJson::array({{{"type", "LevelController"}, {"fields", fields}}})},
                    {"children", std::move(children)}};
  // Comes last, when the level controller and all the children are in the tree.
  WireHint(level);
  return level;
}

}  // namespace inkwall
