#include "engine/services/local_ad_mediation.h"

namespace engine {

void LocalAdMediation::Initialize(const std::string&, std::function<void()> onInitialized) {
  if (onInitialized) onInitialized();
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
  if (auto& failed = listener(format).onLoadFailed) failed(unitId, kNoFill);
}

// Nothing is ever ready, so a show is a display failure, as a real service answers a
// show of an advert it does not hold.
void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
  if (auto& failed = listener(format).onDisplayFailed) failed(unitId, kNoFill);
}

}  // namespace engine
