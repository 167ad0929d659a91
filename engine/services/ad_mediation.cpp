/*
 * Picks the mediation in use and keeps one listener per advert format for its implementations to
 * call. The installed pointer is not owned, so it must stay valid until another or nullptr
 * replaces it.
 */
#include "engine/services/ad_mediation.h"

#include "engine/services/local_ad_mediation.h"

namespace engine {
namespace {

AdMediation* installed = nullptr;

AdMediation& localMediation() {
  static LocalAdMediation mediation;
  return mediation;
}

}  // namespace

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "unknown";
}

// The format's value is the array index, so a fourth format would need a larger array.
void AdMediation::SetListener(AdFormat format, AdListener listener) {
  listeners_[static_cast<int>(format)] = std::move(listener);
}

const AdListener& AdMediation::listener(AdFormat format) const {
  return listeners_[static_cast<int>(format)];
}

AdMediation& AdMediation::Current() { return installed ? *installed : localMediation(); }

void AdMediation::Use(AdMediation* mediation) { installed = mediation; }

}  // namespace engine
