#pragma once
// Developer options, the asset "RuntimeConsoleConfig".

#include <nlohmann/json_fwd.hpp>

namespace game {

struct RuntimeConsoleConfig {
  static constexpr const char* AssetName = "RuntimeConsoleConfig";

  bool DisableLogs = true;  // switches the logger off at boot
  bool DisableAds = false;  // no ads, and every offer that needs a rewarded video is hidden or skipped
  bool FakeAds = false;     // placeholder panels stand in for advertisements
  bool UnlockAll = false;   // every weapon and skin is unlocked when the session starts
};

void from_json(const nlohmann::json& json, RuntimeConsoleConfig& config);

}  // namespace game
