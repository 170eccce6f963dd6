#pragma once
// The app-analytics service: once its dependency check passes (on a worker thread) it keeps the
// service, sends "INIT_<NAME>", and from then on the win screen's "CompleteLevel_<n>" events.
// Created by the bootstrap; survives scene loads. Without a provider set before it starts it
// records to the local log.

#include <memory>
#include <mutex>
#include <string>

#include "game/core/Singleton.h"
#include "game/services/analytics/AnalyticsDependencyCheck.h"
#include "game/services/analytics/AnalyticsProvider.h"

namespace game {

class LevelAnalytics final : public Singleton<LevelAnalytics> {
 public:
  static constexpr const char* InitEventPrefix = "INIT_";
  static constexpr const char* CompleteLevelPrefix = "CompleteLevel_";

  void SetProvider(std::shared_ptr<AnalyticsProvider> provider) { _provider = std::move(provider); }
  const std::shared_ptr<AnalyticsProvider>& Provider() const { return _provider; }

  void Init();
  // The level just won, counted from 1. Dropped (with the log line) until the check has passed.
  void SendLogLevel(int level);
  void InitGame() {}
  // Blocks until the dependency check has finished (tests; the component's end).
  void WaitForDependencies() { _check.Wait(); }

 protected:
  void Awake() override;
  void Start() override { Init(); }
  void OnDestroy() override { _check.Wait(); }

 private:
  std::shared_ptr<AnalyticsProvider> App();

  std::shared_ptr<AnalyticsProvider> _provider;
  std::mutex _appMutex;  // the check's worker sets the app the main thread reads
  std::shared_ptr<AnalyticsProvider> _app;
  AnalyticsDependencyCheck _check;
};

}  // namespace game
