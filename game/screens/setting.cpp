#include "game/screens/setting.h"

#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_controller.h"
#include "game/audio/vibration.h"
#include "game/core/data.h"

namespace inkwall {
namespace {

using engine::Prefs;

constexpr int64_t kSampleVibration = 100;

void Click() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
}

// Stores 1 (on) when the setting is absent; says whether it is on.
bool StoredOn(const char* key) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
  return Prefs::GetInt(key) > 0;
}

// Flips the stored setting; says whether it is on now.
bool Flip(const char* key) {
  const int now = Prefs::GetInt(key) < 1 ? 1 : 0;
  Prefs::SetInt(key, now);
  return now == 1;
}

}  // namespace

void Setting::Awake() {
  const bool sound = StoredOn(Data::IS_SOUND_ON);
  const bool music = StoredOn(Data::IS_MUSIC_ON);
  const bool vibrate = StoredOn(Data::IS_VIBRATE_ON);
  if (SoundController* controller = SoundController::Instance()) {
    controller->OnSound = sound;
    controller->OnMusic = music;
  }
  ShowSwitch(musicImg, music);
  ShowSwitch(soundImg, sound);
  ShowSwitch(vibrateImg, vibrate);
}

void Setting::ShowSwitch(const engine::Handle<engine::Image>& image, bool on) const {
  if (image) image->sprite = on ? onSpr : offSpr;
}

void Setting::MusicClick() {
  Click();
  const bool on = Flip(Data::IS_MUSIC_ON);
  ShowSwitch(musicImg, on);
  if (SoundController* controller = SoundController::Instance()) controller->OnMusic = on;
  // Turned on, the channel carries on with its clip and is heard from the next frame.
  if (!on) SoundController::StopBackgroundSound();
}

void Setting::SoundClick() {
  // Silent when effects were off; cut at once when they are being turned off.
  Click();
  const bool on = Flip(Data::IS_SOUND_ON);
  ShowSwitch(soundImg, on);
  if (SoundController* controller = SoundController::Instance()) controller->OnSound = on;
  if (!on) SoundController::StopSoundEffect();
}

void Setting::VibrateClick() {
  Click();
  // Turning vibration on gives a sample of it.
  if (Prefs::GetInt(Data::IS_VIBRATE_ON) <= 0) Vibration::Vibrate(kSampleVibration);
  ShowSwitch(vibrateImg, Flip(Data::IS_VIBRATE_ON));
}

void Setting::Exits() {
  Click();
  auto hide = [overlay = object().handle()] {
    if (overlay) overlay->SetActive(false);
  };
  if (transform().childCount() == 0) return hide();
  engine::ScaleChain(engine::TweenSystem::Of(scene()), transform().GetChild(0),
                     {{{1.05f, 1.05f}, 0.02f}, {{0, 0}, 0.1f}}, hide);
}

void Setting::OnPointerClick(engine::Object& target) {
  Click();
  if (&target == &object()) Exits();
}

}  // namespace inkwall
