#pragma once
// The ads object's authored values, the asset "config/AdsConfig": the interval between
// full-screen ads, the banner's minimum height, the ad unit ids of each platform and the
// rewarded video's message keys.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct AdsConfig {
  static constexpr const char* AssetName = "config/AdsConfig";

  float timeBetweenAds = 30;  // seconds of game time between two full-screen ads
  float minDp = 50;           // the banner zone's least height, density-independent units
  // The desktop reports no density; 160 makes one density-independent unit one pixel.
  float screenDpi = 160;
  // The banner unit is the first banner id; interstitial 0 is the in-game unit and 1 the start
  // unit; the rewarded unit is the first rewarded id.
  std::vector<std::string> bannerIdAndroid, interIdAndroid, rewardIdAndroid;
  std::vector<std::string> bannerIdIos, interIdIos, rewardIdIos;
  // Localisation keys of the toasts after a skipped or failed rewarded video; empty: no toast.
  std::string msgSkipped = "video_skipped";
  std::string msgError = "video_error";
};

void from_json(const nlohmann::json& json, AdsConfig& config);

}  // namespace game
