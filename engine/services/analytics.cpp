/*
 * Hands out the analytics service in use, a local one built on first need when none is installed.
 * The installed pointer is never deleted here, so its owner must outlast its use.
 */
#include "engine/services/analytics.h"

#include "engine/services/local_analytics.h"

namespace engine {
namespace {

Analytics* installed = nullptr;

Analytics& localAnalytics() {
  static LocalAnalytics analytics;
  return analytics;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableEventLog:
      return "UnavailableEventLog";
  }
  return "Unknown";
}

Analytics& Analytics::Current() { return installed ? *installed : localAnalytics(); }

void Analytics::Use(Analytics* analytics) { installed = analytics; }

}  // namespace engine
