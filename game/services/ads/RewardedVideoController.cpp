/*
 * Turns the provider's rewarded video events into one result for the caller: finished, skipped or
 * failed. Init sets the unit and provider and asks for the first video; ShowRewardedVideo packs
 * the caller's three actions into one handler and plays a video that is ready. The event methods
 * pass their result to Deliver, which empties the handler before running it, so later events of
 * the same video find none. Each close of our unit requests the next video.
 */
#include "game/services/ads/RewardedVideoController.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/time/Time.h"
#include "game/localization/DLocalizationManager.h"
#include "game/services/ads/AdProvider.h"
#include "game/services/ads/AdsController.h"

namespace game {

void RewardedVideoController::Awake() {
  if (_instance && _instance != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(&GetGameObject());
}

void RewardedVideoController::OnDestroy() {
  // A duplicate destroyed from Awake stops here and leaves the live instance registered.
  if (_instance != this) return;
  _instance = nullptr;
  _callback = nullptr;
  if (_provider) _provider->UnsubscribeAll(this);
}

// Both are localization keys, looked up when the toast is shown; an empty key shows none.
void RewardedVideoController::SetMessages(std::string msgSkipped, std::string msgError) {
  _msgSkipped = std::move(msgSkipped);
  _msgError = std::move(msgError);
}

void RewardedVideoController::Init(const std::string& id, std::shared_ptr<AdProvider> provider) {
  // Leaves the old provider first, so a repeated Init does not handle an event twice.
  if (_provider) _provider->UnsubscribeAll(this);
  _id = id;
  _provider = std::move(provider);
  if (!_provider) return;
  _provider->RewardedVideoFailed.Subscribe(this, [this](const std::string& unit, const std::string& error) {
    OnRewardedVideoFailed(unit, error);
  });
  _provider->RewardedVideoShown.Subscribe(this, [this](const std::string& unit) { OnRewardedVideoShown(unit); });
  _provider->RewardedVideoFailedToPlay.Subscribe(this, [this](const std::string& unit, const std::string& error) {
    OnRewardedVideoFailed(unit, error);
  });
  _provider->RewardedVideoReceivedReward.Subscribe(this,
                                                   [this](const std::string& unit) { OnRewardedVideoReceivedReward(unit); });
  _provider->RewardedVideoClosed.Subscribe(this, [this](const std::string& unit) { OnRewardedVideoClosed(unit); });
  // Comes after the subscriptions because a provider may answer inside the call, as the
  // placeholder does.
  RequestRewardVideo();
}

void RewardedVideoController::RequestRewardVideo() {
  if (_provider && !_id.empty()) _provider->RequestRewardedVideo(_id);
}

void RewardedVideoController::ShowRewardedVideo(Action onSuccess, Action onFailed, Action onSkipped) {
  // Placeholder mode stands in for the network's own player: the panel answers the caller
  // directly, with a button for each answer it gave and no toast or ad interval of a real video.
  if (AdsController* ads = AdsController::Instance(); ads && ads->ShowsPlaceholderAds()) {
    ads->ShowFakeAd(PlaceholderMessage, std::move(onSuccess), std::move(onFailed), std::move(onSkipped));
    return;
  }
  // Stored before the video is shown, so that even an event raised during that call finds it.
  _callback = [this, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed),
               onSkipped = std::move(onSkipped)](ShowResult result) {
    switch (result) {
      case ShowResult::Finished:
        if (onSuccess) onSuccess();
        // Only a finished video restarts the interstitial interval; a skipped or failed one leaves
        // the time as it was.
        if (AdsController* ads = AdsController::Instance()) ads->SetLastShowingTime(engine::Time::GameTime());
        break;
      case ShowResult::Skipped:
        ShowMessage(_msgSkipped);
        if (onSkipped) onSkipped();
        break;
      case ShowResult::Failed:
        ShowMessage(_msgError);
        if (onFailed) onFailed();
        break;
    }
  };
  if (_provider && !_id.empty() && _provider->IsRewardedVideoReady(_id)) {
    _provider->ShowRewardedVideo(_id);
    return;
  }
  // With no provider, unit id or loaded video, the caller gets the error toast and onFailed before
  // this method returns.
  Deliver(ShowResult::Failed);
}

void RewardedVideoController::Deliver(ShowResult result) {
  // Taken before the call: the handler may ask for the next video.
  auto handler = std::exchange(_callback, nullptr);
  if (handler) handler(result);
}

void RewardedVideoController::ShowMessage(const std::string& key) const {
  if (key.empty()) return;
  engine::DeviceServices::Instance().ShowToast(DLocalizationManager::Instance().GetLocalText(key));
}

void RewardedVideoController::OnRewardedVideoShown(const std::string& unitId) {
  if (IsOurs(unitId)) _currentVideoRewarded = false;
}

void RewardedVideoController::OnRewardedVideoReceivedReward(const std::string& unitId) {
  // A repeated reward for the same video stops here, so the caller is paid once.
  if (!IsOurs(unitId) || _currentVideoRewarded || !_callback) return;
  _currentVideoRewarded = true;
  Deliver(ShowResult::Finished);
}

void RewardedVideoController::OnRewardedVideoClosed(const std::string& unitId) {
  if (!IsOurs(unitId)) return;
  // The network reports the reward before the close: a close without one is a skip.
  if (!_currentVideoRewarded) Deliver(ShowResult::Skipped);
  RequestRewardVideo();
}

// Handles failed loads and failed playback alike. A load that fails while no caller waits is just
// logged, as Deliver finds no handler.
void RewardedVideoController::OnRewardedVideoFailed(const std::string& unitId, const std::string& error) {
  if (!IsOurs(unitId)) return;
  engine::Log::Info("Rewarded video failed: " + error);
  Deliver(ShowResult::Failed);
}

}  // namespace game
