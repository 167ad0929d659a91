/*
 * Builds the arena for the bee tests out of JSON templates and steps it frame by frame. The
 * constructor makes its scene and store the current ones and registers the component types before
 * loading the templates that name them. It then adds the game manager and runs one frame, so a
 * test starts from a scene that is already going. The Add methods place objects in that scene, and
 * its time moves only through Frame and RunFor.
 */
#include "bee_fixture.h"

#include <string>

#include "engine/app/frame.h"
#include "engine/content/instantiate.h"
#include "engine/registry/engine_components.h"
#include "engine/store/prefs.h"
#include "game/actors/bee_components.h"
#include "game/actors/dog_components.h"

namespace inkwall {
namespace {

constexpr const char* kBee = R"({"name": "Bee", "tag": "bee", "components": [
  {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
  {"type": "CircleCollider2D", "fields": {"radius": 0.1}},
  {"type": "TargetJoint2D", "fields": {"maxForce": 50}},
  {"type": "BeeMovement"}]})";

// Exit points fan out above the hive, one per bee of a default run.
std::string HiveJson() {
  std::string exits;
  for (int i = 0; i < 8; ++i) {
    if (i > 0) exits += ",";
    // The exits stand 0.5 apart and centred on the hive: i = 0 gives x = -1.75 and i = 7 gives
    // 1.75.
    exits += R"({"name": "Exit)" + std::to_string(i) + R"(", "transform": {"position": [)" +
             std::to_string(-1.75 + 0.5 * i) + ", 1.5]}}";
  }
  return R"({"name": "Hive", "components": [
    {"type": "CapsuleCollider2D"},
    {"type": "SpriteMask"},
    {"type": "BeeSpawnerController", "fields": {"bee": "Bee", "groupMoveTo": "Exits",
      "spawnPoint": "SpawnPoint", "mask": ".", "Box": "."}}],
    "children": [{"name": "SpawnPoint", "transform": {"position": [0, -0.25]}},
                 {"name": "Exits", "children": [)" +
         exits + "]}]}";
}

}  // namespace

BeeFixture::BeeFixture() {
  engine::Scene::SetActive(&scene);
  engine::Prefs::Use(&store);
  physics.SetGravity({0, 0});
  engine::RegisterEngineComponents(registry);
  RegisterDogComponents(registry);
  RegisterBeeComponents(registry);
  library.LoadText(kBee, "Bee.json");
  library.LoadText(HiveJson(), "Hive.json");
  game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  Frame();
}

BeeFixture::~BeeFixture() {
  // The objects are destroyed while the physics, tweens and store still exist. Left to member
  // destruction, which runs in reverse order, the scene would go last, after all of those.
  scene.Clear();
  // The store dies with this fixture, so Prefs must not go on pointing at it.
  engine::Prefs::Use(nullptr);
}

Player& BeeFixture::AddDog(engine::Vec2 position, const std::vector<engine::Vec2>& attackOffsets) {
  engine::Object& dog = scene.CreateObject("Dog");
  dog.tag = "player";
  dog.transform().SetPosition(position);
  auto& player = dog.AddComponent<Player>();
  for (engine::Vec2 offset : attackOffsets) {
    engine::Object& point = scene.CreateObject("AttackPoint", &dog.transform());
    // The position is set in world space, so the dog's own position is added to the offset.
    point.transform().SetPosition(position + offset);
    player.randomTarget.push_back(point.handle());
  }
  return player;
}

BeeSpawnerController& BeeFixture::AddHive(engine::Vec2 position) {
  return *engine::Instantiate(scene, library.Get("Hive"), position).GetComponent<BeeSpawnerController>();
}

BeeMovement& BeeFixture::AddBee(engine::Vec2 position) {
  return *engine::Instantiate(scene, library.Get("Bee"), position).GetComponent<BeeMovement>();
}

engine::Object& BeeFixture::AddPoint(engine::Vec2 position) {
  engine::Object& point = scene.CreateObject("Point");
  point.transform().SetPosition(position);
  return point;
}

void BeeFixture::Frame() { engine::RunFrame(scene, kFrame); }

void BeeFixture::RunFor(float seconds) {
  // The loop ends once the clock is within half a frame of the end, so rounding neither drops nor
  // adds a frame: 0.25 seconds is 15 frames.
  for (double end = scene.time.time + seconds; scene.time.time + kFrame / 2 < end;) Frame();
}

std::vector<BeeMovement*> BeeFixture::BeesOf(BeeSpawnerController& hive) {
  std::vector<BeeMovement*> bees;
  // The spawn point and the exits holder are children of the hive too; having no BeeMovement, they
  // are passed over.
  for (int i = 0; i < hive.transform().childCount(); ++i)
    if (auto* bee = hive.transform().GetChild(i).object().GetComponent<BeeMovement>()) bees.push_back(bee);
  return bees;
}

}  // namespace inkwall
