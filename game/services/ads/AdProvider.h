#pragma once
// The face of an advertising network as the ads and rewarded-video controllers see it: requests
// and shows by ad unit id, with the network's answers as events. Every event arrives on the main
// thread, possibly during the request that caused it. Implementations: PlaceholderAdProvider
// (the in-game panel) and NoAdNetwork; a real network would be another one.

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

struct AdUnitIds {
  std::vector<std::string> banner;
  std::vector<std::string> interstitial;
  std::vector<std::string> rewarded;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  // Starts the network; Initialized follows once it is ready.
  virtual void Initialize() = 0;
  // Readies the network's adapters for these units.
  virtual void LoadAdapters(const AdUnitIds& ids) = 0;

  // A banner at the bottom centre, at most 320 x 50 density-independent units.
  virtual void RequestBanner(const std::string& unitId) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  // False when there was no such banner.
  virtual bool DestroyBanner(const std::string& unitId) = 0;

  virtual void RequestInterstitial(const std::string& unitId) = 0;
  virtual void ShowInterstitial(const std::string& unitId) = 0;

  virtual void RequestRewardedVideo(const std::string& unitId) = 0;
  virtual bool IsRewardedVideoReady(const std::string& unitId) const = 0;
  virtual void ShowRewardedVideo(const std::string& unitId) = 0;

  // Drops every callback subscribed under `key`.
  void UnsubscribeAll(const void* key) {
    Initialized.Unsubscribe(key);
    BannerLoaded.Unsubscribe(key);
    BannerFailed.Unsubscribe(key);
    InterstitialLoaded.Unsubscribe(key);
    InterstitialFailed.Unsubscribe(key);
    InterstitialShown.Unsubscribe(key);
    InterstitialDismissed.Unsubscribe(key);
    RewardedVideoLoaded.Unsubscribe(key);
    RewardedVideoFailed.Unsubscribe(key);
    RewardedVideoShown.Unsubscribe(key);
    RewardedVideoFailedToPlay.Unsubscribe(key);
    RewardedVideoReceivedReward.Unsubscribe(key);
    RewardedVideoClosed.Unsubscribe(key);
  }

  engine::Event<> Initialized;
  // The banner's height in density-independent units.
  engine::Event<float> BannerLoaded;
  engine::Event<const std::string&> BannerFailed;  // the error

  engine::Event<const std::string&> InterstitialLoaded;                      // unit id
  engine::Event<const std::string&, const std::string&> InterstitialFailed;  // unit id, error
  engine::Event<const std::string&> InterstitialShown;
  engine::Event<const std::string&> InterstitialDismissed;

  engine::Event<const std::string&> RewardedVideoLoaded;
  engine::Event<const std::string&, const std::string&> RewardedVideoFailed;  // to load: unit id, error
  engine::Event<const std::string&> RewardedVideoShown;
  engine::Event<const std::string&, const std::string&> RewardedVideoFailedToPlay;
  engine::Event<const std::string&> RewardedVideoReceivedReward;
  engine::Event<const std::string&> RewardedVideoClosed;
};

}  // namespace game
