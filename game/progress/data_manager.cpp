/*
 * Reads and writes the coin balance and the skin index directly in the preference store, so no
 * cached copy can fall out of step with it.
 */
#include "game/progress/data_manager.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/core/progress.h"

namespace inkwall {

using engine::Prefs;

void DataManager::Awake() {
  ClaimInstance(*this);
  // The key test keeps a balance from an earlier run; writing 0 unconditionally would wipe it.
  if (!Prefs::HasKey(Data::GAME_COIN)) Prefs::SetInt(Data::GAME_COIN, 0);
}

int DataManager::GetCoin() const { return Prefs::GetInt(Data::GAME_COIN); }

void DataManager::UpdateCoin(int value) { Progress::AddCoins(value); }

int DataManager::GetSkin() const { return Prefs::GetInt(Data::GAME_SKIN); }

void DataManager::SetSkin(int value) { Prefs::SetInt(Data::GAME_SKIN, value); }

bool DataManager::DidHaveKey(const std::string& key) const {
  engine::Log::Info(key);
  return Prefs::HasKey(key);
}

}  // namespace inkwall
