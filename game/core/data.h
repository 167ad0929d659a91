// The level count and the names of the keys under which progress and settings are stored.
// All stored values are integers; an absent key reads 0 unless its reader names a default.
#pragma once

#include <string>

namespace inkwall {

// Keys are plain C strings: they go straight to engine::Prefs, which takes std::string,
// and the prefixes are joined with a number.
struct Data {
  static constexpr int TOTAL_LEVEL = 300;
  // The last level index, the cap of the frontier and of the next-level action.
  static constexpr int LAST_LEVEL = TOTAL_LEVEL - 1;

  // Index of the level most recently started.
  static constexpr const char* CURRENT_LEVEL = "current_level";
  // The unlock frontier: the level the home screen's Play button starts.
  static constexpr const char* PASS_LEVEL = "pass_level";
  static constexpr const char* GAME_COIN = "game_coin";
  // Index of the selected dog skin.
  static constexpr const char* GAME_SKIN = "game_skin";
  // Settings: enabled when the value is greater than 0; absent means on.
  static constexpr const char* IS_SOUND_ON = "sound_on";
  static constexpr const char* IS_MUSIC_ON = "music_on";
  static constexpr const char* IS_VIBRATE_ON = "vibrate_on";
  // "level_" + N is present once level N is unlocked; its value is the best stars (0..3).
  static constexpr const char* LEVEL_KEY = "level_";
  // Advert pacing from the remote settings: seconds between interstitials, and whether
  // one is shown when the application regains focus.
  static constexpr const char* FIREBASE_REMOTE_CONFIG_TIME = "inter_time";
  static constexpr const char* FIREBASE_REMOTE_CONFIG_RESUME = "inter_resume";

  static std::string LevelKey(int level) { return LEVEL_KEY + std::to_string(level); }
};

}  // namespace inkwall
