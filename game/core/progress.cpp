/*
 * Gathers the writes of one progress change in a Change and hands them to Prefs together. Reads
 * look at the pending values first, so a later rule sees what an earlier one set. Nothing is
 * stored until Write, which therefore comes last.
 */
#include "game/core/progress.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/core/saturating_add.h"

namespace inkwall {
namespace {

using engine::Prefs;

// The writes of one change of the store, in order, read back as they will be once written,
// and written together.
class Change {
 public:
  int Get(const std::string& key) const {
    const auto pending = pending_.find(key);
    return pending != pending_.end() ? pending->second : Prefs::GetInt(key);
  }
  bool Has(const std::string& key) const { return pending_.contains(key) || Prefs::HasKey(key); }
  void Set(const std::string& key, int value) {
    // A key set twice stays twice in the list, in order; the map holds only its latest value for
    // reading back.
    writes_.emplace_back(key, value);
    pending_[key] = value;
  }
  void Write() const {
    if (!writes_.empty()) Prefs::SetInts(writes_);
  }

  void AddCoins(int amount) { Set(Data::GAME_COIN, SaturatingAdd(Get(Data::GAME_COIN), amount)); }

  // The best-stars, unlock and frontier rules, in this order.
  void ApplyRules(int level, int stars) {
    const std::string key = Data::LevelKey(level);
    if (Get(key) < stars) Set(key, stars);
    const std::string next = Data::LevelKey(level + 1);
    if (!Has(next)) Set(next, 0);
    if (!Has(Data::PASS_LEVEL)) Set(Data::PASS_LEVEL, 0);
    // With the frontier at 4, winning level 4 moves it to 5, while replaying level 2 gives 3 and
    // leaves it; winning level 299 gives 300, capped to 299.
    if (level + 1 >= Get(Data::PASS_LEVEL)) Set(Data::PASS_LEVEL, std::min(level + 1, Data::LAST_LEVEL));
  }

 private:
  std::vector<std::pair<std::string, int>> writes_;
  std::map<std::string, int> pending_;
};

}  // namespace

void Progress::ApplyWin(int level, int stars, int coins) {
  Change win;
  win.AddCoins(coins);
  win.ApplyRules(level, stars);
  win.Write();
}

void Progress::ApplySkip(int level) {
  Change skip;
  skip.ApplyRules(level, SKIP_STARS);
  skip.Write();
}

void Progress::AddCoins(int amount) {
  Change coins;
  coins.AddCoins(amount);
  coins.Write();
}

}  // namespace inkwall
