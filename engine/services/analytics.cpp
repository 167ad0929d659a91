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

Analytics& Analytics::Current() { return installed ? *installed : localAnalytics(); }

void Analytics::Use(Analytics* analytics) { installed = analytics; }

}  // namespace engine
