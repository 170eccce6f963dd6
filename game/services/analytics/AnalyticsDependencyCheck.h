#pragma once
// The analytics service's dependency check on a worker thread, shared by LevelAnalytics and
// AnalyticsManager. The continuation runs on the worker too and may only log and talk to the
// service; the owner waits for it before it goes away.

#include <functional>
#include <future>
#include <memory>

#include "game/services/analytics/AnalyticsProvider.h"

namespace game {

class AnalyticsDependencyCheck {
 public:
  // Starts the check; `onAvailable` runs on the worker once the service reports it can record.
  // Otherwise the failure is logged and nothing else happens.
  void Start(std::shared_ptr<AnalyticsProvider> provider, std::function<void(AnalyticsProvider&)> onAvailable);
  // Blocks until a started check has finished.
  void Wait();
  ~AnalyticsDependencyCheck() { Wait(); }

 private:
  std::future<void> _running;
};

}  // namespace game
