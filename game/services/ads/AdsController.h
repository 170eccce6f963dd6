#pragma once
// Banners and interstitials, and the owner of the ad network (AdProvider) that the rewarded
// videos share. Registers itself as the one instance when created, destroys a later duplicate
// at once, and survives scene loads. It keeps at most one full-screen ad per interval of game
// time, reports the banner's height to the banner zone, and switches everything off once ads
// are disabled. The placeholder ad panel ("AdCanvas") is its child; while the panel is up, game
// time stands still and the listener is muted.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/ads/AdProvider.h"
#include "game/services/ads/AdsConfig.h"
#include "game/services/ads/IDisableAdsListener.h"
#include "game/services/ads/InterstitialType.h"

namespace engine {
class GameObject;
}

namespace game {

class FakeAdsPanel;

class AdsController final : public engine::Component, public IDisableAdsListener {
 public:
  using Action = std::function<void()>;

  // The live instance, or none when the scene never had one.
  static AdsController* Instance() { return _instance; }

  // Before the controller starts (a test, a real network): replaces the authored values or the
  // network it would choose itself (the placeholder with FakeAds on, else none).
  void SetConfig(const AdsConfig& config);
  void SetProvider(std::shared_ptr<AdProvider> provider) { _provider = std::move(provider); }
  const std::shared_ptr<AdProvider>& Provider() const { return _provider; }
  const AdsConfig& Config() const { return _config; }
  // Placeholder mode, from the developer option FakeAds.
  bool IsDebug() const { return _isDebug; }
  // Placeholder mode on the placeholder network (not on one set from outside): rewarded videos
  // then open the panel themselves.
  bool ShowsPlaceholderAds() const { return _isDebug && _placeholderNetwork; }

  // Set by the menu once the first menu of this run has been handled.
  bool IsStartShow() const { return _isStartShow; }
  void SetIsStartShow(bool isStartShow) { _isStartShow = isStartShow; }

  // One full-screen ad, unless ads are off, the interval has not passed or the unit is not loaded.
  void Show(InterstitialType type);
  // True once the interval since the last full-screen ad has passed (game time); logs the wait.
  bool CheckAdsTime() const;
  // Game time of the last full-screen ad or finished rewarded video; minus infinity before any.
  float LastShowingTime() const { return _lastShowingTime; }
  void SetLastShowingTime(float gameTime) { _lastShowingTime = gameTime; }
  bool IsInterstitialLoaded(InterstitialType type) const;

  // Opens the placeholder panel with the message and callbacks (absent ones get no button),
  // freezing game time and muting until it closes.
  void ShowFakeAd(const std::string& message, Action finishAction, Action cancelAction, Action skippAction);
  // Restores the time scale and the listener volume the ad found, and hides the panel.
  void CloseFakeAd();
  bool IsFakeAdShown() const { return _fakeAdUp; }
  engine::GameObject* AdCanvas() const { return _adCanvasGO.Get(); }
  FakeAdsPanel* FakeAdevert() const { return _fakeAdevert.Get(); }

  void ShowBanner();
  void HideBanner();
  void OnAdsDisabled() override;
  // Destroys the banners and empties the banner zone.
  void RemoveAds();

  // The banner zone's height, canvas units.
  float AdBannerHeight() const;
  // Pixels: the zone gets 0 while ads are off, otherwise at least the default banner size.
  void SetAdBannerHeight(float pixels);
  // The least banner height in pixels: minDp at the screen's density.
  float GetDefaultBannerSize() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void InitIds();
  void RestoreAfterFakeAd();
  void InitPlugins();
  void RequestBanner();
  void RequestIngameInterstitial();
  void RequestStartInterstitial();
  // The unit id at `index` of `ids`, or null with the error logged.
  static const std::string* UnitId(const std::vector<std::string>& ids, size_t index);
  bool IsInterUnit(const std::string& unitId, size_t index) const;

  void OnAdLoadedEvent(float heightDp);
  void OnIngameOnInterstitialLoadedEvent(const std::string& unitId);
  void OnStartnInterstitialLoadedEventstring(const std::string& unitId);
  void OnInterstitialFailedEvent(const std::string& error);
  void OnInterstitialShownOrDismissed(const std::string& unitId);

  static inline AdsController* _instance = nullptr;
  AdsConfig _config;
  bool _configSet = false;
  std::shared_ptr<AdProvider> _provider;
  bool _isDebug = false;
  bool _placeholderNetwork = false;  // the network is the placeholder this controller chose
  std::vector<std::string> _bannerId, _interId, _rewardId;
  engine::Ref<engine::GameObject> _adCanvasGO;
  engine::Ref<FakeAdsPanel> _fakeAdevert;
  bool _isStartShow = false;
  float _lastShowingTime = -std::numeric_limits<float>::infinity();
  bool _ingameInterLoaded = false;
  bool _startInterLoaded = false;
  bool _fakeAdUp = false;
  float _timeScaleBeforeAd = 1;
  float _volumeBeforeAd = 1;
};

}  // namespace game
