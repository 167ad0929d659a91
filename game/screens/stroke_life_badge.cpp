/*
 * Works from the current level's drawing manager alone, looked up afresh each frame, so a change
 * of level or a missing one needs no reset here.
 */
#include "game/screens/stroke_life_badge.h"

#include <fmt/format.h>

#include <cmath>

#include "game/drawing/destroy_path.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"

namespace inkwall {

void StrokeLifeBadge::LateUpdate() {
  const GameManager* game = GameManager::Instance();
  const LevelController* level = game ? game->CurrentLevelController() : nullptr;
  const DrawingManager* drawing = level ? level->draw.get() : nullptr;
  const bool vanishes = drawing && !drawing->isPermanent && drawing->lifeTime > 0;
  if (plate && plate->activeSelf() != vanishes) plate->SetActive(vanishes);
  if (!vanishes || !seconds) return;
  float left = drawing->lifeTime;
  const engine::Object* stroke = game->drawObject();
  if (const auto* path = stroke ? stroke->GetComponent<DestroyPath>() : nullptr; path && path->canDestroy)
    left = path->destroyCounter;
  else if (!stroke && !drawing->enabled())
    left = 0;  // the level's one stroke has come and gone
  // Rounded up, so 2.1 s left reads 3s and 0s appears only when the time is used up; the clamp
  // keeps a counter that has run below zero from showing a negative number.
  seconds->text = fmt::format("{}s", static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace inkwall
