/*
 * Binds the names used by content to the C++ members of GameManager, LevelController and
 * TestAnimPlayer. RegisterLevelComponents fills the registry it is handed, one chain for each
 * component, and a Required or Check belongs to the Field just before it. The strings are what
 * content is matched against, so an odd spelling such as coundownTxt must change in content and
 * here together.
 */
#include "game/level/level_components.h"

#include <fmt/format.h>

#include "engine/content/content_value.h"
#include "game/actors/bee_components.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/actors/player.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"
#include "game/level/test_anim_player.h"

namespace inkwall {

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  // Of the game manager's fields only levels and rootLevel are required; the others may be left
  // out of content.
  registry.Add<GameManager>("GameManager")
      .Field("levels", &GameManager::levels)
      .Required()
      .Field("rootLevel", &GameManager::rootLevel)
      .Required()
      .Field("coundownTxt", &GameManager::coundownTxt)
      .Field("levelCountTxt", &GameManager::levelCountTxt)
      .Field("nextButton", &GameManager::nextButton)
      .Field("skipLevelButton", &GameManager::skipLevelButton)
      .Field("lineLenghtLimitDrawing", &GameManager::lineLenghtLimitDrawing)
      .Field("tickImg", &GameManager::tickImg)
      .Field("tickWinSpr", &GameManager::tickWinSpr)
      .Field("tickLoseSpr", &GameManager::tickLoseSpr)
      .Field("hintButton", &GameManager::hintButton)
      .Field("beeHitFX", &GameManager::beeHitFX)
      .Field("coinTxt", &GameManager::coinTxt)
      .Field("starLst", &GameManager::starLst)
      .Field("processDrawImg", &GameManager::processDrawImg)
      .Method("Win", &GameManager::Win)
      .Method("Lose", &GameManager::Lose)
      .Method("DestroyOldLevel", &GameManager::DestroyOldLevel)
      .Method("RemoveAllBee", &GameManager::RemoveAllBee)
      .Method("StopBeeSound", &GameManager::StopBeeSound)
      .Method("UpdateStar", &GameManager::UpdateStar)
      .Method("ShowHint", &GameManager::ShowHint);
  // CountPath in level_demands.cpp searches for the strings "LevelController" and
  // "countOfBeePerBeehive", so renaming either here alone would make its errors lose the exact
  // place in the level's file.
  registry.Add<LevelController>("LevelController")
      .Field("countOfBeePerBeehive", &LevelController::countOfBeePerBeehive)
      .Check([](const engine::ContentValue& count) {
        // Both ends are accepted, so 0 passes. This bounds the number alone; whether the hives
        // have enough exit points is judged by DemandFaults, which multiplies by the listings: 8
        // bees and a hive listed twice need 16 exits.
        if (count.Integer() < 0 || count.Integer() > kMostBeesPerHive)
          count.FailExpected(fmt::format("a whole number from 0 to {}", kMostBeesPerHive));
      })
      .Field("isPlayerFreezeAfterDraw", &LevelController::isPlayerFreezeAfterDraw)
      .Field("LineLenghLimit", &LevelController::LineLenghLimit)
      .Field("beeSpawnLst", &LevelController::beeSpawnLst)
      .Field("ExplosionFX", &LevelController::ExplosionFX)
      .Required()
      .Field("borderLeft", &LevelController::borderLeft)
      .Required()
      .Field("borderRight", &LevelController::borderRight)
      .Required()
      .Field("hint", &LevelController::hint)
      .Required()
      .Field("player", &LevelController::player)
      .Field("draw", &LevelController::draw)
      .Required()
      .Method("StopDraw", &LevelController::StopDraw)
      .Method("SpawnBee", &LevelController::SpawnBee)
      .Method("StopSpawnBee", &LevelController::StopSpawnBee)
      .Method("FreezePlayer", &LevelController::FreezePlayer)
      .Method("ShowHint", &LevelController::ShowHint)
      .Method("HideHint", &LevelController::HideHint)
      .Method("DesTroyAll", &LevelController::DesTroyAll);
  // No fields are bound, since Test works on the levels among its object's children.
  registry.Add<TestAnimPlayer>("TestAnimPlayer").Method("Test", &TestAnimPlayer::Test);
}

}  // namespace inkwall
