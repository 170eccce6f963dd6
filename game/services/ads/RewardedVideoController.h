#pragma once
// The one entry point for rewarded videos: shows a video through the ad network, turns the
// network's events into one ShowResult, shows a toast when a video fails or is skipped, and runs
// the caller's matching callback. Keeps one video loading or loaded. Lives on the ads
// controller's object: one instance, which survives scene loads; a later one destroys itself.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/ads/ShowResult.h"

namespace game {

class AdProvider;

class RewardedVideoController final : public engine::Component {
 public:
  using Action = std::function<void()>;

  static RewardedVideoController* Instance() { return _instance; }

  // Localisation keys of the toasts after a skipped or failed video; empty: no toast.
  void SetMessages(std::string msgSkipped, std::string msgError);
  // Called by the ads controller once the network has started, with the rewarded unit id.
  void Init(const std::string& id, std::shared_ptr<AdProvider> provider);

  // The placeholder panel's text for a rewarded video.
  static constexpr const char* PlaceholderMessage = "Incentivized";

  // Shows one video. Only a Finished view runs onSuccess (and restarts the interstitial
  // interval); any callback may be absent. With no video loaded it fails at once. A later call
  // replaces a request that is still waiting for its result. In placeholder mode (FakeAds on the
  // placeholder network) the panel opens at once with the given callbacks only, without toasts or
  // the interval.
  void ShowRewardedVideo(Action onSuccess, Action onFailed = nullptr, Action onSkipped = nullptr);
  void RequestRewardVideo();

  const std::string& Id() const { return _id; }
  // A request is waiting for its result.
  bool IsWaitingForResult() const { return static_cast<bool>(_callback); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Hands the result to the waiting request, once: a later event (a reward reported twice, the
  // background reload failing) finds no request and reaches no earlier caller.
  void Deliver(ShowResult result);
  void ShowMessage(const std::string& key) const;
  bool IsOurs(const std::string& unitId) const { return unitId == _id; }

  void OnRewardedVideoShown(const std::string& unitId);
  void OnRewardedVideoReceivedReward(const std::string& unitId);
  void OnRewardedVideoClosed(const std::string& unitId);
  void OnRewardedVideoFailed(const std::string& unitId, const std::string& error);

  static inline RewardedVideoController* _instance = nullptr;
  std::string _msgSkipped;
  std::string _msgError;
  std::function<void(ShowResult)> _callback;
  std::string _id;
  std::shared_ptr<AdProvider> _provider;
  bool _currentVideoRewarded = false;
};

}  // namespace game
