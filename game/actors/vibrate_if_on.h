// The level's hurt feedback on the device: a short vibration, unless the player switched
// vibration off. An absent setting means on.
#pragma once

#include <cstdint>

#include "engine/store/prefs.h"
#include "game/audio/vibration.h"
#include "game/core/data.h"

namespace inkwall {

inline void VibrateIfOn(int64_t milliseconds) {
  if (engine::Prefs::GetInt(Data::IS_VIBRATE_ON, 1) > 0) Vibration::Vibrate(milliseconds);
}

}  // namespace inkwall
