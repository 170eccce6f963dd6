/*
 * Gates level events on the dependency check: the worker stores the provider in _app when it
 * passes, and SendLogLevel sends only if it finds one there. Awake must run before Init, which
 * uses the provider without a null test.
 */
#include "game/services/analytics/LevelAnalytics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/services/analytics/LocalAnalyticsProvider.h"

namespace game {

namespace {

std::string Capitals(std::string text) {
  // toupper is undefined for negative values other than EOF, so each byte goes in as unsigned
  // char; "Local" becomes "LOCAL".
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void LevelAnalytics::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
  if (!_provider) _provider = std::make_shared<LocalAnalyticsProvider>();
}

void LevelAnalytics::Init() {
  engine::Log::Info("LevelAnalytics: initialising " + _provider->Name() + " analytics");
  _check.Start(_provider, [this](AnalyticsProvider& service) {
    {
      // The lock ends before LogEvent, so a slow write there cannot hold up App on the main
      // thread.
      std::lock_guard lock(_appMutex);
      _app = _provider;
    }
    service.LogEvent(InitEventPrefix + Capitals(service.Name()));
    engine::Log::Info("LevelAnalytics: recording to " + service.Name());
  });
}

std::shared_ptr<AnalyticsProvider> LevelAnalytics::App() {
  std::lock_guard lock(_appMutex);
  return _app;
}

void LevelAnalytics::SendLogLevel(int level) {
  const std::string event = CompleteLevelPrefix + std::to_string(level);
  engine::Log::Error("LevelAnalytics: " + event);
  if (const std::shared_ptr<AnalyticsProvider> app = App()) app->LogEvent(event);
}

}  // namespace game
