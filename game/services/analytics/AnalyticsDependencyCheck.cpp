/*
 * Runs a provider's check on its own thread, then hands the provider to the continuation or logs
 * the failure. One future holds the running check, so a second Start blocks until the first has
 * ended.
 */
#include "game/services/analytics/AnalyticsDependencyCheck.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
std::atomic<int> lastCheckId{0};
}  // namespace

void AnalyticsDependencyCheck::Start(std::shared_ptr<AnalyticsProvider> provider,
                                     std::function<void(AnalyticsProvider&)> onAvailable) {
  Wait();
  const int id = ++lastCheckId;
  // The lambda shares ownership of the provider, which therefore lives until the check ends;
  // launch::async rules out a deferred run inside Wait.
  _running = std::async(std::launch::async, [provider = std::move(provider), onAvailable = std::move(onAvailable), id] {
    const AnalyticsDependencyStatus status = provider->CheckAndFixDependencies();
    engine::Log::Info(std::string("Analytics dependency status: ") + ToString(status));
    if (status != AnalyticsDependencyStatus::Available) {
      engine::Log::Error(std::string("Could not resolve all ") + provider->Name() +
                         " analytics dependencies: " + ToString(status));
    } else {
      onAvailable(*provider);
    }
    engine::Log::Info("Analytics dependency check " + std::to_string(id) + " completed");
  });
}

void AnalyticsDependencyCheck::Wait() {
  // Before any Start the future is not valid and must not be waited on; wait, unlike get, leaves
  // it usable for another Wait.
  if (_running.valid()) _running.wait();
}

}  // namespace game
