// The settings dialog of the shipped game: its switches, stored at once and applied to the
// sound controller, and its closing.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

class SettingDialog : public ScreensFixture {
 protected:
  void Open() {
    ASSERT_TRUE(Tap("HomeSettingButton"));
    Frames(20);
  }
  const std::string& Switch(const char* row) const {
    return Find(std::string("Setting/Dialog/") + row + "/" + row + "Switch")
        .GetComponent<engine::Image>()
        ->sprite;
  }
  int Clicks() const { return Count("sound", "name", "click"); }
  SoundController& sound() const { return *SoundController::Instance(); }
  bool EffectPlaying() const {
    for (const auto& player : sound().Spawns)
      if (player && player->isPlaying()) return true;
    return false;
  }
};

TEST_F(SettingDialog, FirstOpeningStoresEverySwitchOn) {
  EXPECT_FALSE(Prefs::HasKey(Data::IS_VIBRATE_ON));
  Open();
  for (const char* key : {Data::IS_MUSIC_ON, Data::IS_SOUND_ON, Data::IS_VIBRATE_ON})
    EXPECT_EQ(Prefs::GetInt(key, -1), 1) << key;
  for (const char* row : {"Music", "Sound", "Vibrate"}) EXPECT_EQ(Switch(row), "switch_on") << row;
}

// Music off silences the clip that plays and keeps it going; on again it is heard where it
// has got to, without a restart.
TEST_F(SettingDialog, MusicOffSilencesAndOnCarriesOn) {
  Open();
  const int musicStarts = Count("sound", "channel", "music");
  EXPECT_TRUE(Tap("MusicSwitch"));
  EXPECT_EQ(Prefs::GetInt(Data::IS_MUSIC_ON), 0);
  EXPECT_EQ(Switch("Music"), "switch_off");
  Frames(2);
  EXPECT_FALSE(sound().OnMusic);
  EXPECT_EQ(sound().BackgroundSound->volume, 0);
  EXPECT_TRUE(sound().BackgroundSound->isPlaying());
  EXPECT_TRUE(Tap("MusicSwitch"));
  Frames(2);
  EXPECT_EQ(sound().BackgroundSound->volume, 1);
  EXPECT_EQ(Count("sound", "channel", "music"), musicStarts) << "no restart";
}

TEST_F(SettingDialog, SoundOffStopsTheEffectsEvenTheClickOfThatTap) {
  Open();
  EXPECT_TRUE(Tap("SoundSwitch"));
  EXPECT_EQ(Prefs::GetInt(Data::IS_SOUND_ON), 0);
  EXPECT_FALSE(sound().OnSound);
  EXPECT_FALSE(EffectPlaying());
  const int clicks = Clicks();
  EXPECT_TRUE(Tap("SoundSwitch"));
  EXPECT_EQ(Clicks(), clicks) << "silent while effects were off";
  EXPECT_TRUE(sound().OnSound);
}

TEST_F(SettingDialog, VibrationOnGivesASampleAndOffDoesNot) {
  Open();
  EXPECT_TRUE(Tap("VibrateSwitch"));
  EXPECT_EQ(Prefs::GetInt(Data::IS_VIBRATE_ON), 0);
  EXPECT_TRUE(Records("vibrate").empty());
  EXPECT_TRUE(Tap("VibrateSwitch"));
  EXPECT_EQ(Prefs::GetInt(Data::IS_VIBRATE_ON), 1);
  EXPECT_EQ(Records("vibrate"), (std::vector<nlohmann::json>{{{"ms", 100}}}));
}

// A tap on the dimmed area closes the dialog with a shrink; one inside the dialog only
// clicks.
TEST_F(SettingDialog, TheDimmedAreaClosesAndTheDialogOnlyClicks) {
  Open();
  engine::UIInput& ui = session->run().ui();
  const engine::Vec2 inDialog =
      Find("Setting/Dialog").GetComponent<engine::RectTransform>()->screenRect().center();
  int clicks = Clicks();
  ui.PointerDown(inDialog + engine::Vec2{0, 120});
  ui.PointerUp(inDialog + engine::Vec2{0, 120});
  EXPECT_EQ(Clicks(), clicks + 1);
  Frames(10);
  EXPECT_TRUE(Shown("Setting"));

  clicks = Clicks();
  ui.PointerDown({20, 20});
  ui.PointerUp({20, 20});
  EXPECT_EQ(Clicks(), clicks + 2) << "the overlay's click, then the close button's";
  Frames(3);
  EXPECT_TRUE(Shown("Setting")) << "it shrinks first";
  Frames(6);
  EXPECT_FALSE(Shown("Setting"));
}

}  // namespace
}  // namespace inkwall
