/*
 * Runs a level from its setup through the finished stroke to the explosion that ends it. Awake
 * hands the drawing component a callback; when the stroke is done, that callback starts the hives,
 * frees the dogs and only then invokes OnDrawComplete. The explosion routines wait between showing
 * an effect and removing it, so they keep handles and test them again after the wait.
 */
#include "game/level/level_controller.h"

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/actors/player.h"
#include "game/core/data.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

// Both the life of an effect and the delay before IE_FadeFX reports the loss, so changing it also
// moves the moment of losing.
constexpr float kExplosionSeconds = 0.5f;
constexpr float kExplosionScale = 0.8f;
constexpr float kBigExplosionScale = 3;

}  // namespace

void LevelController::Awake() {
  IsSpiderHit = false;
  // The callback keeps a handle instead of a bare this, so a stroke that finishes after the level
  // is gone does nothing.
  if (draw)
    draw->SetCallbackDrawcomplete([self = HandleOf<LevelController>()] {
      if (self) self->DrawComplete();
    });
  PlaceBorders();
  // The test reads the stored level number, not the index of this template, so the hint starts
  // visible only while that number is 0.
  if (engine::Prefs::GetInt(Data::CURRENT_LEVEL) == 0)
    ShowHint();
  else
    HideHint();
}

void LevelController::PlaceBorders() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  // Taken while the level is still unscaled at its template position: the borders sit in
  // level space, which the game manager then scales with the level.
  const engine::Vec2 corner = camera->ScreenToWorldPoint(
      {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
  const auto place = [this](const engine::TemplateRef& border, engine::Vec2 at) {
    if (!border) return;
    engine::Object& wall = engine::Instantiate(scene(), *border, &transform());
    wall.transform().SetLocalScale({1, 1});
    wall.transform().SetLocalPosition(at);
  };
  place(borderLeft, corner);
  place(borderRight, {-corner.x, corner.y});
}

void LevelController::DrawComplete() {
  SpawnBee();
  FreezePlayer();
  OnDrawComplete.Invoke();
}

void LevelController::StopDraw() {
  if (draw) draw->StopDraw();
}

void LevelController::SpawnBee() {
  // The count is per hive: two hives at the default of 8 are asked for 16 bees in all.
  for (const auto& hive : beeSpawnLst)
    if (hive) hive->Spawn(countOfBeePerBeehive, player);
  if (draw) draw->SetEnabled(false);
}

void LevelController::StopSpawnBee() {
  for (const auto& hive : beeSpawnLst)
    if (hive) hive->StopSpawn();
}

void LevelController::FreezePlayer() {
  if (!isPlayerFreezeAfterDraw) return;
  for (const auto& dog : player)
    if (dog)
      if (auto* body = dog->GetComponent<engine::Rigidbody2D>())
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void LevelController::ShowHint() {
  if (hint) hint->SetActive(true);
}

void LevelController::HideHint() {
  if (hint) hint->SetActive(false);
}

// The hit object is hidden, not destroyed, and its position is read for the effect beforehand.
// Without an ExplosionFX the wait and the loss still happen.
engine::Routine LevelController::IE_FadeFX(engine::Handle<engine::Object> hitObj) {
  if (!hitObj) co_return;
  engine::Handle<engine::Object> effect;
  if (ExplosionFX) {
    engine::Object& fx =
        engine::Instantiate(scene(), *ExplosionFX, hitObj->transform().position(), &transform());
    fx.transform().SetLocalScale({kExplosionScale, kExplosionScale});
    effect = fx.handle();
  }
  hitObj->SetActive(false);
  co_await engine::Wait(kExplosionSeconds);
  if (GameManager* game = GameManager::Instance()) game->Lose();
  if (effect) scene().Destroy(*effect);
}

void LevelController::DesTroyAll() {
  for (const auto& dog : player)
    if (dog) StartCoroutine(IE_FadeFX(dog->object().handle()));
  if (GameManager* game = GameManager::Instance()) game->RemoveAllBee();
  StopSpawnBee();
  StartCoroutine(BigExplosion());
}

engine::Routine LevelController::BigExplosion() {
  if (!ExplosionFX) co_return;
  engine::Object& fx = engine::Instantiate(scene(), *ExplosionFX, engine::Vec2{0, 0}, &transform());
  fx.transform().SetLocalScale({kBigExplosionScale, kBigExplosionScale});
  const auto effect = fx.handle();
  co_await engine::Wait(kExplosionSeconds);
  if (effect) scene().Destroy(*effect);
}

// Empty handles are skipped, so the result can be shorter than player and its indices need not
// match.
std::vector<engine::Object*> LevelController::dogs() const {
  std::vector<engine::Object*> objects;
  for (const auto& dog : player)
    if (dog) objects.push_back(&dog->object());
  return objects;
}

// A stroke of length 5 with a limit of 10 gives 0.5. The result is not clamped, so a longer stroke
// can exceed 1.
float LevelController::lenghProcess() const { return draw ? draw->lineLength / LineLenghLimit : 0; }

}  // namespace inkwall
