#pragma once
// The face of an app-analytics service as the game sees it: a dependency check that may be slow
// (the game runs it on a worker thread), then events by name. LogEvent may be called from any
// thread. The built-in provider is LocalAnalyticsProvider; nothing else is needed to play.

#include <string>

namespace game {

enum class AnalyticsDependencyStatus { Available, UnavailableMissing, UnavailableOther };

const char* ToString(AnalyticsDependencyStatus status);

class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  // The service's name, as the "INIT_" event spells it in capitals.
  virtual std::string Name() const = 0;
  // Blocks until the service knows whether it can record; call it off the main thread.
  virtual AnalyticsDependencyStatus CheckAndFixDependencies() = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace game
