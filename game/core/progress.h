// The stored progress rules that a won and a skipped level share: best stars, unlocking
// the next level and moving the unlock frontier; and the one change of the coin balance.
// They read and write through engine::Prefs.
#pragma once

namespace inkwall {

// A win and a skip each change several values; each is one write of the store (SetInts), so
// that a kill or a failed write leaves all of it or none: never the coins of a win without its
// stars, or its unlock without the frontier that makes Play start the next level. `level` is
// a level index, 0..Data::LAST_LEVEL.
class Progress {
 public:
  // A skipped level counts as won with this many stars.
  static constexpr int SKIP_STARS = 1;

  // Pays the win's coins, then raises the stars stored for the level to `stars` (never
  // lowering them), unlocks the following level with 0 stars unless it is already unlocked,
  // and moves the frontier to the following level (at most the last level) when the level is
  // at or ahead of it.
  static void ApplyWin(int level, int stars, int coins);
  // The same rules with SKIP_STARS and no coins.
  static void ApplySkip(int level);

  // Adds a signed amount to the stored coin balance (a negative one spends), stopping at the
  // ends of 32 bits: every change of the balance goes through here or a win.
  static void AddCoins(int amount);
};

}  // namespace inkwall
