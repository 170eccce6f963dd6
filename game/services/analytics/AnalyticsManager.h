#pragma once
// The analytics service's keeper: the first one created runs the same dependency check as
// LevelAnalytics and keeps the service once it passes (it sends nothing itself). Later copies
// in later scenes do nothing. Survives scene loads.

#include <memory>
#include <mutex>

#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticsDependencyCheck.h"
#include "game/services/analytics/AnalyticsProvider.h"

namespace game {

class AnalyticsManager final : public engine::Component {
 public:
  // The cached manager, else the one in the loaded scenes; null when there is none.
  static AnalyticsManager* Instance();

  void SetProvider(std::shared_ptr<AnalyticsProvider> provider) { _provider = std::move(provider); }
  // The service once its check has passed; null before.
  std::shared_ptr<AnalyticsProvider> App();
  void WaitForDependencies() { _check.Wait(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AnalyticsProvider> _provider;
  std::mutex _appMutex;
  std::shared_ptr<AnalyticsProvider> _app;
  AnalyticsDependencyCheck _check;
};

}  // namespace game
