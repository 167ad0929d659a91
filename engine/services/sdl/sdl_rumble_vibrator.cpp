/*
 * Open starts SDL's haptic and joystick subsystems and hands the first device that can rumble to a
 * new object, which holds both until its destructor. Both Vibrate forms end in one SDL rumble
 * call.
 */
#include "engine/services/sdl/sdl_rumble_vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace engine {

Result<std::unique_ptr<SdlRumbleVibrator>> SdlRumbleVibrator::Open() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0) return Failure{SDL_GetError()};
  const int count = SDL_NumHaptics();
  for (int i = 0; i < count; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // Support alone is not enough: SDL plays a rumble only after the device's rumble has been
    // initialised.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      const char* name = SDL_HapticName(i);
      return std::unique_ptr<SdlRumbleVibrator>(new SdlRumbleVibrator(haptic, name ? name : "haptic device"));
    }
    SDL_HapticClose(haptic);
  }
  // Balances the start above, since SDL counts them; on success the destructor does this instead.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK);
  return Failure{count == 0 ? "no haptic device" : "no haptic device can rumble"};
}

SdlRumbleVibrator::~SdlRumbleVibrator() {
  SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK);
}

void SdlRumbleVibrator::Vibrate(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  // Capped and not just cast, or a length past 32 bits would wrap round to a short one.
  const auto length =
      static_cast<Uint32>(std::min<int64_t>(milliseconds, std::numeric_limits<Uint32>::max()));
  SDL_HapticRumblePlay(haptic_, 1.0f, length);
}

void SdlRumbleVibrator::Vibrate(const std::vector<int64_t>& pattern, int32_t) {
  int64_t on = 0;
  // Odd places hold the "on" lengths: {0, 100, 50, 200} gives 100 + 200 = 300 ms, without the
  // pause. Negative lengths count as zero.
  for (size_t i = 1; i < pattern.size(); i += 2) on += std::max<int64_t>(pattern[i], 0);
  Vibrate(on);
}

void SdlRumbleVibrator::Cancel() { SDL_HapticRumbleStop(haptic_); }

}  // namespace engine
