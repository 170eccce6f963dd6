/*
 * Runs the ads from start-up to removal: Awake settles the configuration and the panel, Start
 * picks a network, and the network's Initialized event leads to Init, which requests the ads. Load
 * events set one flag per interstitial unit, and Show needs that flag and a passed interval before
 * it asks the network. The placeholder network calls back into ShowFakeAd, which freezes and mutes
 * the game until the panel closes. Banner heights go through SetAdBannerHeight to the shared
 * banner zone.
 */
#include "game/services/ads/AdsController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/services/ads/AdCanvas.h"
#include "game/services/ads/AdsStaticData.h"
#include "game/services/ads/FakeAdsPanel.h"
#include "game/services/ads/NoAdNetwork.h"
#include "game/services/ads/PlaceholderAdProvider.h"
#include "game/services/ads/RewardedVideoController.h"
#include "game/services/ads/UpdateBannerZone.h"

namespace game {
namespace {

constexpr const char* EmptyIdsError = "ID Array is empty!";
constexpr size_t IngameUnit = 0;
constexpr size_t StartUnit = 1;
// The largest banner the network is asked for, density-independent units.
constexpr float MaxBannerHeightDp = 50;
// Density of one density-independent unit per pixel.
constexpr float BaseDpi = 160;

// A stream drops trailing zeros: 50 is logged as 50, where std::to_string would give 50.000000.
std::string Number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// Has to come before Awake to replace the asset. Awake hands on the message keys and Init copies
// the unit ids, so a later call reaches only values read on use, such as timeBetweenAds.
void AdsController::SetConfig(const AdsConfig& config) {
  _config = config;
  _configSet = true;
}

void AdsController::Awake() {
  if (_instance && _instance != this) {
    engine::Destroy(&GetGameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(&GetGameObject());
  if (!_configSet) {
    // If the asset fails to load, _config keeps its member defaults. Their id lists are empty, so
    // UnitId finds nothing and no ad is requested.
    try {
      _config = engine::Resources::Load<AdsConfig>(AdsConfig::AssetName);
    } catch (const engine::AssetError& error) {
      engine::Log::Error(std::string(error.what()) + "; the ads run on their defaults");
    }
  }
  _isDebug = GameManager::Instance().RuntimeConfig().FakeAds;
  // A canvas already placed under this object is used as it is; one is built only when none is
  // found.
  engine::Transform* canvas = GetTransform().Find("AdCanvas");
  engine::GameObject* adCanvas = canvas ? &canvas->GetGameObject() : BuildAdCanvas(GetTransform());
  _adCanvasGO = adCanvas;
  _fakeAdevert = adCanvas->GetComponent<FakeAdsPanel>();
  auto* rewarded = GetComponent<RewardedVideoController>();
  if (!rewarded) rewarded = GetGameObject().AddComponent<RewardedVideoController>();
  rewarded->SetMessages(_config.msgSkipped, _config.msgError);
  // From here on, OnAdsDisabled runs when ads are switched off; OnDestroy takes the listener out
  // again.
  AdsStaticData::AddIDisableAdsListener(this);
}

void AdsController::Start() {
  if (_instance != this) return;  // a duplicate, destroyed at the end of this frame
  // A provider that is already set is kept, whatever the debug setting says.
  if (!_provider) {
    // The provider holds this callback and may outlive the component, so it goes through a Ref
    // that is checked at each call instead of a raw pointer.
    engine::Ref<AdsController> self(this);
    auto open = [self](const std::string& message, Action finish, Action cancel, Action skip) {
      if (AdsController* ads = self.Get()) ads->ShowFakeAd(message, std::move(finish), std::move(cancel), std::move(skip));
    };
    _provider = _isDebug ? std::shared_ptr<AdProvider>(std::make_shared<PlaceholderAdProvider>(open))
                         : std::make_shared<NoAdNetwork>();
    _placeholderNetwork = _isDebug;
  }
  // The zone takes the default banner height as it starts, before any banner reports one.
  UpdateBannerZone::Instance();
  // Subscribed before Initialize, because the event may arrive during that call.
  _provider->Initialized.Subscribe(this, [this] { Init(); });
  _provider->Initialize();
}

void AdsController::OnDestroy() {
  // A duplicate left Awake before it registered anything, so it has nothing to undo and must not
  // clear the live instance.
  if (_instance != this) return;
  _instance = nullptr;
  AdsStaticData::RemoveIDisableAdsListener(this);
  if (_provider) {
    // Three keys are in use: this object for the general events, and the address of each loaded
    // flag for that unit's load events. Each group can then be dropped without touching the
    // others.
    for (const void* key : {static_cast<const void*>(this), static_cast<const void*>(&_ingameInterLoaded),
                            static_cast<const void*>(&_startInterLoaded)}) {
      _provider->UnsubscribeAll(key);
    }
  }
  // The panel goes with this object; the game must not stay frozen or muted.
  RestoreAfterFakeAd();
}

void AdsController::Init() {
  engine::Log::Info("SDK INITIALIZED");
  InitIds();
  InitPlugins();
  // Set up before the check for disabled ads, so rewarded videos still work for a player without
  // banners and interstitials.
  if (const std::string* rewardId = UnitId(_rewardId, 0)) {
    if (auto* rewarded = GetComponent<RewardedVideoController>()) rewarded->Init(*rewardId, _provider);
  }
  if (AdsStaticData::AdsDisabled()) return;
  RequestBanner();
  RequestIngameInterstitial();
  RequestStartInterstitial();
  _provider->InterstitialShown.Subscribe(this, [this](const std::string& unit) { OnInterstitialShownOrDismissed(unit); });
  _provider->InterstitialDismissed.Subscribe(this, [this](const std::string& unit) { OnInterstitialShownOrDismissed(unit); });
}

// The desktop stands in for the Android build.
void AdsController::InitIds() {
  _bannerId = _config.bannerIdAndroid;
  _interId = _config.interIdAndroid;
  _rewardId = _config.rewardIdAndroid;
}

void AdsController::InitPlugins() { _provider->LoadAdapters({_bannerId, _interId, _rewardId}); }

// The pointer refers into the list itself and holds only while that list is unchanged. An index
// past the end is logged and gives null, which callers must check.
const std::string* AdsController::UnitId(const std::vector<std::string>& ids, size_t index) {
  if (index < ids.size()) return &ids[index];
  engine::Log::Error(EmptyIdsError);
  return nullptr;
}

bool AdsController::IsInterUnit(const std::string& unitId, size_t index) const {
  return index < _interId.size() && _interId[index] == unitId;
}

void AdsController::RequestBanner() {
  if (AdsStaticData::AdsDisabled()) return;
  _provider->BannerLoaded.Subscribe(this, [this](float height) { OnAdLoadedEvent(height); });
  _provider->BannerFailed.Subscribe(this, [](const std::string& error) { engine::Log::Info("Banner LoadAd ERROR: " + error); });
  const std::string* id = UnitId(_bannerId, 0);
  if (!id) return;
  _provider->RequestBanner(*id);
  engine::Log::Info("BANNER REQUESTED: " + *id);
}

void AdsController::RequestIngameInterstitial() {
  if (AdsStaticData::AdsDisabled()) return;
  const std::string* id = UnitId(_interId, IngameUnit);
  if (!id) return;
  // Subscribed before the request, since the answer may come during it. The flag's address serves
  // as key, so the loaded handler can drop just this pair.
  _provider->InterstitialLoaded.Subscribe(&_ingameInterLoaded,
                                          [this](const std::string& unit) { OnIngameOnInterstitialLoadedEvent(unit); });
  _provider->InterstitialFailed.Subscribe(&_ingameInterLoaded, [this](const std::string&, const std::string& error) {
    OnInterstitialFailedEvent(error);
  });
  _provider->RequestInterstitial(*id);
}

void AdsController::RequestStartInterstitial() {
  if (AdsStaticData::AdsDisabled()) return;
  const std::string* id = UnitId(_interId, StartUnit);
  if (!id) return;
  _provider->InterstitialLoaded.Subscribe(&_startInterLoaded,
                                          [this](const std::string& unit) { OnStartnInterstitialLoadedEventstring(unit); });
  _provider->InterstitialFailed.Subscribe(&_startInterLoaded, [this](const std::string&, const std::string& error) {
    OnInterstitialFailedEvent(error);
  });
  _provider->RequestInterstitial(*id);
}

void AdsController::OnIngameOnInterstitialLoadedEvent(const std::string& unitId) {
  // Load events arrive for every interstitial unit, so those of the start unit are passed over
  // here.
  if (!IsInterUnit(unitId, IngameUnit)) return;
  _ingameInterLoaded = true;
  _provider->InterstitialLoaded.Unsubscribe(&_ingameInterLoaded);
  _provider->InterstitialFailed.Unsubscribe(&_ingameInterLoaded);
}

void AdsController::OnStartnInterstitialLoadedEventstring(const std::string& unitId) {
  if (!IsInterUnit(unitId, StartUnit)) return;
  _provider->InterstitialLoaded.Unsubscribe(&_startInterLoaded);
  _provider->InterstitialFailed.Unsubscribe(&_startInterLoaded);
  _startInterLoaded = true;
}

void AdsController::OnInterstitialFailedEvent(const std::string& error) {
  engine::Log::Info("Intersitial loading ERROR: " + error);
}

// Handles both the shown and the dismissed event. Each one resets the time, so the interval counts
// from the moment the ad is closed, not from its opening.
void AdsController::OnInterstitialShownOrDismissed(const std::string& unitId) {
  if (IsInterUnit(unitId, IngameUnit)) {
    _ingameInterLoaded = false;
    _lastShowingTime = engine::Time::GameTime();
    RequestIngameInterstitial();
  } else if (IsInterUnit(unitId, StartUnit)) {
    // The start unit is shown once per run and not loaded again.
    _startInterLoaded = false;
    _lastShowingTime = engine::Time::GameTime();
  }
}

void AdsController::OnAdLoadedEvent(float heightDp) {
  engine::Log::Error("Banner LoadAd SUCCESS. height = " + Number(heightDp));
  // Turns density-independent units into pixels after capping them at 50: a reported 90 becomes
  // 50, which is 50 pixels at a density of 160 and 100 at 320.
  const float clamped = std::clamp(heightDp, 0.0f, MaxBannerHeightDp);
  SetAdBannerHeight(std::round(clamped * _config.screenDpi / BaseDpi));
}

// With the last ad at 100 seconds and an interval of 30, a call at 120 logs a wait of 10 seconds
// and gives false. At exactly 130 the answer is still false.
bool AdsController::CheckAdsTime() const {
  const float now = engine::Time::GameTime();
  const float due = _lastShowingTime + _config.timeBetweenAds;
  if (now > due) return true;
  engine::Log::Info("WAITING FOR: " + Number(due - now) + " seconds");
  return false;
}

bool AdsController::IsInterstitialLoaded(InterstitialType type) const {
  return type == InterstitialType::Interstitial ? _ingameInterLoaded : _startInterLoaded;
}

void AdsController::Show(InterstitialType type) {
  // An ad that is refused here is dropped, not queued; the caller has to ask again.
  if (AdsStaticData::AdsDisabled() || !CheckAdsTime()) return;
  const size_t unit = type == InterstitialType::Interstitial ? IngameUnit : StartUnit;
  if (!IsInterstitialLoaded(type) || unit >= _interId.size()) {
    engine::Log::Error("ADS: Interstitial is null or not yet loaded.");
    return;
  }
  _provider->ShowInterstitial(_interId[unit]);
}

void AdsController::ShowFakeAd(const std::string& message, Action finishAction, Action cancelAction, Action skippAction) {
  FakeAdsPanel* panel = _fakeAdevert.Get();
  if (!panel) {
    engine::Log::Error("The placeholder ad has no panel; the ad is cancelled");
    // The caller still gets an answer when no panel exists, and the game is neither frozen nor
    // muted.
    if (cancelAction) cancelAction();
    return;
  }
  // Saved only for the first ad. If another opens while one is up, time scale and volume are
  // already 0, and saving those would leave the game frozen and silent after closing.
  if (!_fakeAdUp) {
    _timeScaleBeforeAd = engine::Time::TimeScale();
    _volumeBeforeAd = engine::SoundManager::Instance().ListenerVolume();
    _fakeAdUp = true;
  }
  engine::Time::SetTimeScale(0);
  engine::SoundManager::Instance().SetListenerVolume(0);
  engine::Ref<AdsController> self(this);
  // The panel is filled before it becomes active, so it does not appear with the previous ad's
  // message or callbacks.
  panel->Init(message, std::move(finishAction), std::move(cancelAction), std::move(skippAction), [self] {
    if (AdsController* ads = self.Get()) ads->CloseFakeAd();
  });
  panel->GetGameObject().SetActive(true);
  engine::Log::Info("SHOW FAKE AD");
}

void AdsController::CloseFakeAd() {
  // A second close finds the flag cleared and does nothing.
  if (!_fakeAdUp) return;
  RestoreAfterFakeAd();
  if (engine::GameObject* canvas = _adCanvasGO.Get()) canvas->SetActive(false);
}

// Shared by closing and destruction; the flag makes it run once per ad. It puts back the saved
// values instead of 1, so a game that was paused before the ad stays paused.
void AdsController::RestoreAfterFakeAd() {
  if (!_fakeAdUp) return;
  _fakeAdUp = false;
  engine::Time::SetTimeScale(_timeScaleBeforeAd);
  engine::SoundManager::Instance().SetListenerVolume(_volumeBeforeAd);
}

void AdsController::ShowBanner() {
  const std::string* id = UnitId(_bannerId, 0);
  // The provider is null until Start has run, so a call before that has no effect.
  if (id && _provider) _provider->ShowBanner(*id);
}

void AdsController::HideBanner() {
  const std::string* id = UnitId(_bannerId, 0);
  if (id && _provider) _provider->HideBanner(*id);
}

void AdsController::OnAdsDisabled() { RemoveAds(); }

void AdsController::RemoveAds() {
  bool destroyedAny = false;
  // Tries every configured id, although only the first is requested; DestroyBanner returns false
  // for the others.
  for (const std::string& id : _bannerId) {
    if (_provider && _provider->DestroyBanner(id)) destroyedAny = true;
  }
  if (!destroyedAny) engine::Log::Info("No banners created");
  SetAdBannerHeight(0);
}

float AdsController::AdBannerHeight() const { return UpdateBannerZone::Instance().AdBannerHeight(); }

// While ads are enabled the zone never goes below the default size, even for 0: with the default
// settings the minimum is 50 * 160 / 160 = 50 pixels, so 32 is raised to 50. Only disabled ads
// bring it to 0.
void AdsController::SetAdBannerHeight(float pixels) {
  const float minimum = GetDefaultBannerSize();
  UpdateBannerZone::Instance().SetAdBannerHeight(AdsStaticData::AdsDisabled() ? 0 : std::max(pixels, minimum));
}

float AdsController::GetDefaultBannerSize() const { return std::round(_config.minDp * _config.screenDpi / BaseDpi); }

}  // namespace game
