#include "game/level/game_manager.h"

#include "engine/core/object.h"

namespace inkwall {

void GameManager::Awake() { ClaimInstance(*this); }

void GameManager::AddDrawObject(engine::Object& obj) {
  _drawObj = obj.handle();
  if (_currentLevel) obj.transform().SetParent(&_currentLevel->transform(), true);
}

void GameManager::SetProcessDrawing(float lenght) {
  if (processDrawImg) processDrawImg->SetFillAmount(1 - lenght / mLenghLimit);
}

}  // namespace inkwall
