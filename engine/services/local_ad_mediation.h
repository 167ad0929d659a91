// The ad mediation of the desktop build: it starts at once and never has an advert, so
// every load reports that nothing was filled and nothing is ever shown.
#pragma once

#include "engine/services/ad_mediation.h"

namespace engine {

class LocalAdMediation : public AdMediation {
 public:
  static constexpr const char* kNoFill = "no advert in this build";

  void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat, const std::string&) const override { return false; }
  void Show(AdFormat format, const std::string& unitId) override;
  void HideBanner(const std::string&) override {}
  std::string_view name() const override { return "none"; }
};

}  // namespace engine
