#pragma once
// The upgrades' authored values, the asset "config/UpgradeConfig": per attribute, the bonus
// one level gives and the price of each purchase step in coins or one rewarded video.

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/TypeUpgradeEnum.h"

namespace game {

// One purchase step.
struct CostUpgrade {
  int32_t Cost = 0;    // coins; ignored for a video step
  bool IsAds = false;  // paid by watching one rewarded video
};

struct UpgradeInfo {
  TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::Speed;
  float AddValue = 0;  // bonus per level
  // Entry k prices the step from level k+1 to level k+2.
  std::vector<game::CostUpgrade> CostUpgrade;

  // The number of steps; the attribute is at its maximum at level MaxLevel() + 1.
  int32_t MaxLevel() const { return static_cast<int32_t>(CostUpgrade.size()); }
};

struct UpgradeConfig {
  static constexpr const char* AssetName = "config/UpgradeConfig";

  std::vector<UpgradeInfo> UpgradeInformations;

  // The first entry of that type; every type has one in a valid asset.
  const UpgradeInfo* Find(TypeUpgradeEnum type) const;
};

void from_json(const nlohmann::json& json, CostUpgrade& step);
void from_json(const nlohmann::json& json, UpgradeInfo& info);
// Refuses an asset that lacks an entry for one of the types.
void from_json(const nlohmann::json& json, UpgradeConfig& config);

}  // namespace game
