/*
 * Caches one manager and lets its worker publish the analytics service to other threads. The
 * worker writes _app and App reads it under the same mutex, so callers see null or a provider
 * whose check passed.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/services/analytics/LocalAnalyticsProvider.h"

namespace game {

namespace {

engine::Ref<AnalyticsManager>& Cached() {
  static engine::Ref<AnalyticsManager> instance;
  return instance;
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
  if (AnalyticsManager* alive = Cached().Get()) return alive;
  Cached() = engine::FindObjectOfType<AnalyticsManager>();
  return Cached().Get();
}

void AnalyticsManager::Awake() {
  if (Cached()) return;
  Cached() = this;
  engine::DontDestroyOnLoad(&GetGameObject());
  if (!_provider) _provider = std::make_shared<LocalAnalyticsProvider>();
  _check.Start(_provider, [this](AnalyticsProvider&) {
    std::lock_guard lock(_appMutex);
    _app = _provider;
  });
}

// The worker's lambda uses this object, so it must end before the members go.
void AnalyticsManager::OnDestroy() { _check.Wait(); }

std::shared_ptr<AnalyticsProvider> AnalyticsManager::App() {
  std::lock_guard lock(_appMutex);
  return _app;
}

}  // namespace game
