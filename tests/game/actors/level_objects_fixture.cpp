/*
 * Builds a playable level in memory for actor tests and steps it by hand. The constructor takes
 * over the global log output, audio backend and trace sink, registers components, loads templates
 * and instantiates a level from JSON; the destructor hands the globals back. Tests drive the level
 * with CompleteStroke and RunFor, reach objects through InLevel, and read the sounds and stages
 * that the sink collects. Because those hooks are global and the sink captures this object, two
 * fixtures must not be alive at once.
 */
#include "level_objects_fixture.h"

#include <algorithm>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/physics/circle_collider2d.h"
#include "game/actors/bee_components.h"
#include "game/actors/dog_components.h"
#include "game/actors/force_field_components.h"
#include "game/actors/hazard_components.h"
#include "game/actors/prop_components.h"
#include "game/audio/sound_controller.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/level_components.h"

namespace inkwall {
namespace {

using nlohmann::json;

std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, 0.2f});
}

// Effects: the level's explosion, the bomb's blast and the ice's shards, each marked by name.
constexpr const char* kEffects[] = {"Boom", "Blast", "Shards"};
// The marks of the guides a prop lays: a track's dot and end stop, a portal's chevron.
constexpr const char* kMarks[] = {"Dot", "Stop", "Chevron"};

}  // namespace

json LevelObjectsFixture::Dog(const std::string& name, engine::Vec2 at) {
  return {{"name", name},
          {"tag", "player"},
          {"transform", {{"position", {at.x, at.y}}}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", "Kinematic"}, {"mass", 2}}}},
            {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}}}},
            {{"type", "Player"}, {"fields", {{"lvController", "."}}}}}}};
}

json LevelObjectsFixture::Instance(const std::string& templateName, const std::string& name, engine::Vec2 at,
                                   const json& overrides) {
  json instance = {{"template", templateName}, {"name", name}, {"transform", {{"position", {at.x, at.y}}}}};
  // The key is written only when there is something to override, so a plain instance carries no
  // empty "overrides" entry.
  if (!overrides.empty()) instance["overrides"] = overrides;
  return instance;
}

LevelObjectsFixture::LevelObjectsFixture(const std::string& children, const std::string& controllerFields,
                                         float levelScale) {
  engine::Log::SetStderr(false);
  engine::AudioBackend::Use(&audio);
  // The sink holds this fixture's pointer, so the destructor has to remove it before the two
  // vectors go away.
  engine::Trace::SetSink([this](std::string_view type, const json& fields) {
    if (type == "sound") sounds.push_back(fields["name"]);
    if (type == "stage") stages.push_back(fields["stage"]);
  });
  RegisterLevelComponents(registry);
  RegisterDogComponents(registry);
  RegisterBeeComponents(registry);
  RegisterHazardComponents(registry);
  RegisterPropComponents(registry);
  RegisterForceFieldComponents(registry);
  for (const char* name : kEffects)
    library.LoadText(json{{"name", name}, {"components", {{{"type", "AutoReleaseFX"}}}}}.dump(),
                     std::string(name) + ".json");
  for (const char* name : kMarks)
    library.LoadText(json{{"name", name}, {"components", {{{"type", "SpriteRenderer"}}}}}.dump(),
                     std::string(name) + ".json");

  json fields = {{"draw", "DrawingManager"}, {"ExplosionFX", "Boom"}, {"isPlayerFreezeAfterDraw", false}};
  // A merge patch replaces single keys and keeps the other defaults; a null value removes a key,
  // so {"ExplosionFX": null} leaves the level without that field.
  fields.merge_patch(json::parse(controllerFields));
  json levelJson = {{"name", "Level"},
                    {"components", {{{"type", "LevelController"}, {"fields", fields}}}},
                    {"children", DrawingChildren()}};
  // The caller's children are appended, so the drawing part keeps its place in front of them.
  for (auto& child : json::parse(children)) levelJson["children"].push_back(child);
  library.LoadText(levelJson.dump(), "Level.json");

  auto& sound = scene.CreateObject("SoundController").AddComponent<SoundController>();
  sound.BombExplosion = {Clip("explosion"), 1};
  sound.IceBreak = {Clip("ice"), 1};
  sound.DogHitenemy = {Clip("dog_hit"), 1};
  game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  // This frame runs before the level exists, so the manager and the sound controller have been
  // through one by then, and nothing in it can overwrite the CanDraw set below.
  Frame();
  game->CanDraw = true;
  levelObject = &engine::Instantiate(scene, library.Get("Level"), engine::Vec2{0, 0});
  // Scaling follows instantiation, so a child authored at (1, 2) under a 0.8 level ends up at
  // (0.8, 1.6).
  levelObject->transform().SetLocalScale({levelScale, levelScale});
  game->_currentLevel = levelObject->handle();
  game->SetStage(GameStage::playing);
  level = levelObject->GetComponent<LevelController>();
  Frame();
  // Stages recorded during setup are dropped, so a test sees just those it causes; the sounds list
  // is not cleared here.
  stages.clear();
}

LevelObjectsFixture::~LevelObjectsFixture() {
  // The scene goes first, while the sink and the audio backend that its objects may still use are
  // in place.
  scene.Clear();
  engine::Trace::SetSink({});
  engine::AudioBackend::Use(nullptr);
  engine::Log::SetStderr(true);
}

void LevelObjectsFixture::CompleteStroke() { level->draw->OnDrawComplete(); }

void LevelObjectsFixture::RunFor(float seconds, float frame) {
  // Stopping half a frame short absorbs the rounding that builds up in t: 0.5 s at 1/60 s gives 30
  // frames whether the sum lands just under or just over 0.5.
  for (float t = 0; t < seconds - frame / 2; t += frame) Frame(frame);
}

engine::Object& LevelObjectsFixture::InLevel(std::string_view path) const {
  // The path starts below the level and must name an existing object, as the result of Find is
  // dereferenced unchecked.
  return levelObject->transform().Find(path)->object();
}

engine::Rigidbody2D& LevelObjectsFixture::AddBody(const std::string& tag, engine::Vec2 at, float radius,
                                                  engine::RigidbodyType2D type) {
  // The tag serves as the object's name too, so two bodies with one tag also share a name.
  engine::Object& body = scene.CreateObject(tag, &levelObject->transform());
  body.tag = tag;
  body.transform().SetPosition(at);
  auto& rigidbody = body.AddComponent<engine::Rigidbody2D>();
  rigidbody.SetBodyType(type);
  body.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
  return rigidbody;
}

int LevelObjectsFixture::SoundCount(std::string_view name) const {
  // The sink stores names without their channel, so music and effects of the same name count
  // together.
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

}  // namespace inkwall
