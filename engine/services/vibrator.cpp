/*
 * Routes requests to the installed vibrator, or to one that ignores them.
 */
#include "engine/services/vibrator.h"

#include <utility>

namespace engine {
namespace {

class NoVibrator : public Vibrator {
 public:
  void Vibrate(int64_t) override {}
  void Vibrate(const std::vector<int64_t>&, int32_t) override {}
  void Cancel() override {}
};

// Not owned: whoever installs one must replace it through Use before destroying it.
Vibrator* installed = nullptr;

}  // namespace

Vibrator& Vibrator::Current() {
  static NoVibrator none;
  return installed ? *installed : none;
}

Vibrator* Vibrator::Use(Vibrator* vibrator) { return std::exchange(installed, vibrator); }

}  // namespace engine
