// The root component of every level template: the level's settings and references, and
// the wiring from the completed stroke to the hives, the dogs and the countdown.
#pragma once

#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/level_context.h"

namespace inkwall {

class BeeSpawnerController;
class DrawingManager;
class Player;

class LevelController : public LevelContext {
 public:
  int countOfBeePerBeehive = 8;
  // When set, the dogs' bodies become dynamic once the stroke completes.
  bool isPlayerFreezeAfterDraw = true;
  // Ink capacity: the stroke length that empties the gauge.
  float LineLenghLimit = 10;
  std::vector<engine::Handle<BeeSpawnerController>> beeSpawnLst;
  engine::TemplateRef ExplosionFX;
  engine::TemplateRef borderLeft;
  engine::TemplateRef borderRight;
  // The drawing shown as a hint, a child of the level named "Hint".
  engine::Handle<engine::Object> hint;
  std::vector<engine::Handle<Player>> player;
  engine::Handle<DrawingManager> draw;

  void Awake() override;

  void StopDraw();
  // Starts every hive with the level's dogs, then disables the drawing: one stroke a level.
  void SpawnBee();
  // Stops every hive's spawning where it is; bees already out keep flying.
  void StopSpawnBee();
  // Makes the dogs' bodies dynamic when isPlayerFreezeAfterDraw is set.
  void FreezePlayer();
  void ShowHint();
  void HideHint();
  engine::Routine IE_FadeFX(engine::Handle<engine::Object> hitObj) override;
  void DesTroyAll() override;
  std::vector<engine::Object*> dogs() const override;
  // The fraction of the ink used by the stroke so far.
  float lenghProcess() const;

 private:
  // Handed to the drawing component: runs when the stroke is finished.
  void DrawComplete();
  void PlaceBorders();
  engine::Routine BigExplosion();
};

}  // namespace inkwall
