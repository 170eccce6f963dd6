#pragma once
// The provider when no ad network is linked and placeholders are off: it starts, and every
// request fails, so interstitials are skipped and rewarded videos fail at once.

#include <string>

#include "game/services/ads/AdProvider.h"

namespace game {

class NoAdNetwork final : public AdProvider {
 public:
  static constexpr const char* Error = "no ad network in this build";

  void Initialize() override { Initialized.Invoke(); }
  void LoadAdapters(const AdUnitIds&) override {}
  void RequestBanner(const std::string&) override { BannerFailed.Invoke(Error); }
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  bool DestroyBanner(const std::string&) override { return false; }
  void RequestInterstitial(const std::string& unitId) override { InterstitialFailed.Invoke(unitId, Error); }
  void ShowInterstitial(const std::string&) override {}
  void RequestRewardedVideo(const std::string& unitId) override { RewardedVideoFailed.Invoke(unitId, Error); }
  bool IsRewardedVideoReady(const std::string&) const override { return false; }
  void ShowRewardedVideo(const std::string&) override {}
};

}  // namespace game
