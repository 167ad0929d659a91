// The stored progress rules that a won and a skipped level share: best stars, unlocking
// the next level and moving the unlock frontier; and the one change of the coin balance.
// They read and write through engine::Prefs.
#pragma once

namespace inkwall {

// A win applies ApplyBestStars, ApplyUnlock and, after its feedback is set up,
// ApplyFrontier; a skip applies all three at once through ApplySkip. `level` is a level
// index, 0..Data::LAST_LEVEL.
class Progress {
 public:
  // A skipped level counts as won with this many stars.
  static constexpr int SKIP_STARS = 1;

  // Raises the stars stored for the level to `stars`; never lowers them.
  static void ApplyBestStars(int level, int stars);
  // Unlocks the following level with 0 stars unless it is already unlocked.
  static void ApplyUnlock(int level);
  // Moves the frontier to the following level (at most the last level) when the level
  // is at or ahead of it; a level behind the frontier leaves it where it is.
  static void ApplyFrontier(int level);
  static void ApplySkip(int level);

  // Adds a signed amount to the stored coin balance (a negative one spends), stopping at the
  // ends of 32 bits: every change of the balance goes through here.
  static void AddCoins(int amount);
};

}  // namespace inkwall
