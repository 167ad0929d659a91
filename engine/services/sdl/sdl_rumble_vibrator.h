// A vibrator on SDL's haptic devices: the first one that can rumble (a game controller,
// usually) plays each vibration as a rumble at full strength.
#pragma once

#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/services/vibrator.h"

struct _SDL_Haptic;

namespace engine {

class SdlRumbleVibrator : public Vibrator {
 public:
  // Fails with the reason when no device can rumble.
  static Result<std::unique_ptr<SdlRumbleVibrator>> Open();
  ~SdlRumbleVibrator() override;
  SdlRumbleVibrator(const SdlRumbleVibrator&) = delete;
  SdlRumbleVibrator& operator=(const SdlRumbleVibrator&) = delete;

  void Vibrate(int64_t milliseconds) override;
  // A rumble for each "on" length of the pattern, played at once as one long rumble: SDL
  // has no patterns, and the game plays none.
  void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override;
  void Cancel() override;

  const std::string& deviceName() const { return name_; }

 private:
  explicit SdlRumbleVibrator(_SDL_Haptic* haptic, std::string name)
      : haptic_(haptic), name_(std::move(name)) {}

  _SDL_Haptic* haptic_;
  std::string name_;
};

}  // namespace engine
