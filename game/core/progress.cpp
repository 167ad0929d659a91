/*
 * The level rules compare with the stored record before writing, so repeating one for the same
 * level changes nothing further, while each coin change adds up.
 */
#include "game/core/progress.h"

#include <algorithm>
#include <string>

#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/core/saturating_add.h"

namespace inkwall {

using engine::Prefs;

void Progress::ApplyBestStars(int level, int stars) {
  const std::string key = Data::LevelKey(level);
  if (Prefs::GetInt(key) < stars) Prefs::SetInt(key, stars);
}

void Progress::ApplyUnlock(int level) {
  const std::string key = Data::LevelKey(level + 1);
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
}

void Progress::ApplyFrontier(int level) {
  if (!Prefs::HasKey(Data::PASS_LEVEL)) Prefs::SetInt(Data::PASS_LEVEL, 0);
  const int next = level + 1;
  // With the frontier at 5 and the last level further on, level 3 gives 4 and is skipped, level 4
  // rewrites 5, and level 5 moves it to 6.
  if (next >= Prefs::GetInt(Data::PASS_LEVEL))
    Prefs::SetInt(Data::PASS_LEVEL, std::min(next, Data::LAST_LEVEL));
}

void Progress::AddCoins(int amount) {
  Prefs::SetInt(Data::GAME_COIN, SaturatingAdd(Prefs::GetInt(Data::GAME_COIN), amount));
}

void Progress::ApplySkip(int level) {
  ApplyBestStars(level, SKIP_STARS);
  ApplyUnlock(level);
  ApplyFrontier(level);
}

}  // namespace inkwall
