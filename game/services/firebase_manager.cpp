#include "game/services/firebase_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/services/ads_manager.h"

namespace inkwall {

void FirebaseManager::Awake() {
  ClaimInstance(*this);
  // The pacing settings hold these until the first remote fetch replaces them.
  if (!engine::Prefs::HasKey(Data::FIREBASE_REMOTE_CONFIG_TIME))
    engine::Prefs::SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, AdsManager::kDefaultInterTime);
  if (!engine::Prefs::HasKey(Data::FIREBASE_REMOTE_CONFIG_RESUME))
    engine::Prefs::SetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME, kDefaultInterResume);
}

void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message, int64_t value) {
  const std::string name = message + "empty";
  engine::Log::Info(fmt::format("-------------{}---{}---{}", parameter, name, value));
  engine::Analytics::Current().LogEvent(parameter, {{name, value}});
}

void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message,
                               const std::string& value) {
  engine::Analytics::Current().LogEvent(parameter, {{message + "empty", value}});
}

std::string FirebaseManager::EventLevel(int index) { return fmt::format("{:03}", index); }

}  // namespace inkwall
