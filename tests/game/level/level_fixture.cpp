/*
 * Builds a small playable game from JSON made in memory. The helpers compose templates for a
 * screen and its levels; the constructor loads them into the inherited library, instantiates the
 * screen and keeps its game manager. The trace sink is in place before any object exists, so
 * `records` also holds what setup traces. Accessors start from the screen or from the manager's
 * current level at the time of the call, and the destructor empties the scene before undoing the
 * process-wide hooks.
 */
#include "level_fixture.h"

#include <memory>

#include "chain_probe.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "game/actors/bee_components.h"
#include "game/actors/dog_components.h"
#include "game/audio/sound_controller.h"
#include "game/level/level_components.h"
#include "game/services/firebase_manager.h"

namespace inkwall {
namespace {

// At file scope, so the pointer handed to `AudioBackend::Use` stays valid for every fixture here.
engine::NullAudioBackend audioBackend;

std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, 0.2f});
}

// The innermost braces make one component object and the pair around them an array, so
// "components" is a list of one.
nlohmann::json Text(const char* name) { return {{"name", name}, {"components", {{{"type", "Text"}}}}}; }

// The game screen: the level root and everything the game manager shows.
nlohmann::json GameScreen() {
  // Values such as "CountdownPanel/Countdown" are paths into the children below, so renaming a
  // child means changing its path here. "Level0", "Level1" and "BeeHit" are instead templates that
  // the constructor loads.
  nlohmann::json fields = {{"levels", {"Level0", "Level1"}},
                           {"rootLevel", "LevelRoot"},
                           {"coundownTxt", "CountdownPanel/Countdown"},
                           {"levelCountTxt", "LevelCount"},
                           {"coinTxt", "Coin"},
                           {"nextButton", "Next"},
                           {"skipLevelButton", "Skip"},
                           {"tickImg", "Tick"},
                           {"tickWinSpr", "tick_win"},
                           {"tickLoseSpr", "tick_lose"},
                           {"hintButton", "HintButton"},
                           {"beeHitFX", "BeeHit"},
                           {"starLst", {"Stars/Star0", "Stars/Star1", "Stars/Star2"}},
                           {"processDrawImg", "Gauge"},
                           {"lineLenghtLimitDrawing", 30}};
  return {
      {"name", "GameScreen"},
      {"components", {{{"type", "GameManager"}, {"fields", fields}}}},
      {"children",
       {{{"name", "LevelRoot"}},
        {{"name", "CountdownPanel"}, {"children", {Text("Countdown")}}},
        Text("LevelCount"),
        Text("Coin"),
        {{"name", "Next"}},
        {{"name", "Skip"}},
        {{"name", "Tick"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
        {{"name", "HintButton"}},
        {{"name", "Stars"}, {"children", {{{"name", "Star0"}}, {{"name", "Star1"}}, {{"name", "Star2"}}}}},
        {{"name", "Gauge"}, {"components", {{{"type", "Image"}}}}}}}};
}

// A level template: its controller, a drawing component with its pointer, and the hint.
nlohmann::json Level(const char* name, const std::string& controllerFields,
                     const std::string& extraChildren) {
  nlohmann::json fields = {{"draw", "DrawingManager"}, {"hint", "Hint"},        {"borderLeft", "Border"},
                           {"borderRight", "Border"},  {"ExplosionFX", "Boom"}, {"LineLenghLimit", 10}};
  // A merge patch replaces the keys it names and keeps the others: {"LineLenghLimit": 5} turns 10
  // into 5 and leaves "draw" alone. A null removes its key, and an array is replaced whole.
  // Malformed text throws, so the fixture is not built.
  fields.merge_patch(nlohmann::json::parse(controllerFields));
  nlohmann::json level = {{"name", name},
                          {"components", {{{"type", "LevelController"}, {"fields", fields}}}},
                          {"children", GameFixture::DrawingChildren()}};
  level["children"].push_back({{"name", "Hint"}});
  // Extras follow the drawing children and the hint; the default "[]" adds none.
  for (auto& child : nlohmann::json::parse(extraChildren)) level["children"].push_back(child);
  return level;
}

// With a gravity scale of 0 the world's gravity does not pull the body down.
constexpr const char* kBee = R"({"name": "Bee", "tag": "bee", "components": [
  {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
  {"type": "CircleCollider2D", "fields": {"radius": 0.1}},
  {"type": "TargetJoint2D"},
  {"type": "BeeMovement"}]})";

}  // namespace

LevelFixture::LevelFixture(const std::string& controllerFields, const std::string& extraChildren) {
  engine::Log::SetStderr(false);
  engine::AudioBackend::Use(&audioBackend);
  // The type is copied into a string because the view may not outlive the call. The sink captures
  // `this`, so it must be removed before the fixture goes.
  engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
    records.emplace_back(std::string(type), fields);
  });
  // The notes are static and would otherwise carry over from an earlier fixture.
  ChainProbe::notes.clear();

  RegisterLevelComponents(registry);
  RegisterDogComponents(registry);
  RegisterBeeComponents(registry);
  // Lets `extraChildren` place probes in a level by this type name.
  registry.Add<ChainProbe>("ChainProbe")
      .Field("lvController", &ChainProbe::lvController)
      .Field("label", &ChainProbe::label)
      .Field("dog", &ChainProbe::dog);

  library.LoadText(kBee, "Bee.json");
  // Templates come before those that name them: Border and Boom before the levels, BeeHit and the
  // levels before the game screen.
  for (const char* name : {"Border", "Boom", "BeeHit"})
    library.LoadText(nlohmann::json{{"name", name}}.dump(), std::string(name) + ".json");
  for (const char* name : {"Level0", "Level1"})
    library.LoadText(Level(name, controllerFields, extraChildren).dump(), std::string(name) + ".json");
  library.LoadText(GameScreen().dump(), "GameScreen.json");

  // The sound, analytics and navigation objects exist before the game screen is instantiated.
  auto& sound = scene.CreateObject("SoundController").AddComponent<SoundController>();
  sound.BGGamePlayMusic = {Clip("gameplay"), 1};
  sound.TickSound = {Clip("tick"), 1};
  sound.LoseStar = {Clip("lose_star"), 1};
  scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
  navigation = &scene.CreateObject("UINavigation").AddComponent<UINavigation>();
  gameScreen = &engine::Instantiate(scene, library.Get("GameScreen"), engine::Vec2{0, 0});
  game = gameScreen->GetComponent<GameManager>();
  // One frame runs here, so a test body starts after the screen's first frame.
  Frame();
}

// The scene is cleared here, while the trace sink and the audio backend its objects may
// still use are in place.
LevelFixture::~LevelFixture() {
  // Left to the base class, this would come too late: `records` and `tweens` belong to this class
  // and are destroyed first.
  scene.Clear();
  engine::Trace::SetSink({});
  engine::AudioBackend::Use(nullptr);
  engine::Log::SetStderr(true);
}

void LevelFixture::CompleteStroke() { drawing().OnDrawComplete(); }

// Looked up on each call, so it follows a level change; a level must be loaded.
LevelController& LevelFixture::level() const { return *game->CurrentLevelController(); }

DrawingManager& LevelFixture::drawing() const { return *level().draw; }

engine::Object& LevelFixture::Screen(std::string_view path) const {
  return gameScreen->transform().Find(path)->object();
}

// The reference belongs to the level current now; fetch it again after a change of level. The path
// must exist.
engine::Object& LevelFixture::InLevel(std::string_view path) const {
  return game->_currentLevel->transform().Find(path)->object();
}

// Returns copies in the order they were traced, which later records do not alter.
std::vector<nlohmann::json> LevelFixture::Records(std::string_view type) const {
  std::vector<nlohmann::json> found;
  for (const auto& [recordType, fields] : records)
    if (recordType == type) found.push_back(fields);
  return found;
}

// `contains` comes first because reading a missing key of a const JSON object is undefined. The
// value is compared as a string, so a field holding the number 3 does not match "3".
int LevelFixture::Count(std::string_view type, std::string_view field, std::string_view value) const {
  int count = 0;
  for (const auto& fields : Records(type))
    if (fields.contains(field) && fields[std::string(field)] == value) ++count;
  return count;
}

}  // namespace inkwall
