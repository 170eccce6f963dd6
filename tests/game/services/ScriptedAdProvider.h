#pragma once
// An ad network that the test drives: it records what the game asks of it, loads only what the
// test loads, and raises the network's events when the test says so.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/services/ads/AdProvider.h"

namespace test {

class ScriptedAdProvider final : public game::AdProvider {
 public:
  void Initialize() override { Initialized.Invoke(); }
  void LoadAdapters(const game::AdUnitIds&) override {}
  void RequestBanner(const std::string& unitId) override { bannerRequests.push_back(unitId); }
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  bool DestroyBanner(const std::string& unitId) override {
    destroyedBanners.push_back(unitId);
    return !bannerRequests.empty();
  }
  void RequestInterstitial(const std::string& unitId) override { ++interstitialRequests[unitId]; }
  void ShowInterstitial(const std::string& unitId) override { shownInterstitials.push_back(unitId); }
  void RequestRewardedVideo(const std::string& unitId) override { ++videoRequests[unitId]; }
  bool IsRewardedVideoReady(const std::string& unitId) const override { return readyVideos.count(unitId) > 0; }
  void ShowRewardedVideo(const std::string& unitId) override {
    readyVideos.erase(unitId);
    shownVideos.push_back(unitId);
    RewardedVideoShown.Invoke(unitId);
  }

  void LoadVideo(const std::string& unitId) {
    readyVideos.insert(unitId);
    RewardedVideoLoaded.Invoke(unitId);
  }

  std::vector<std::string> bannerRequests, destroyedBanners, shownInterstitials, shownVideos;
  std::map<std::string, int> interstitialRequests, videoRequests;
  std::set<std::string> readyVideos;
};

}  // namespace test
