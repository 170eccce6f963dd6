/*
 * Reads the upgrades' bonuses and prices from JSON, from the single step up to the whole table,
 * and looks up an entry by type. The table's reader ends by checking that each upgrade type can be
 * found.
 */
#include "game/progression/UpgradeConfig.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace game {
void from_json(const nlohmann::json& json, CostUpgrade& step) {
  engine::ReadField(json, "_costUpgrade", step.Cost);
  engine::ReadField(json, "_adsUpgrade", step.IsAds);
}

void from_json(const nlohmann::json& json, UpgradeInfo& info) {
  engine::ReadField(json, "_typeUpgrade", info.TypeUpgrade);
  engine::ReadField(json, "_addValue", info.AddValue);
  engine::ReadField(json, "_costUpgrades", info.CostUpgrade);
}

const UpgradeInfo* UpgradeConfig::Find(TypeUpgradeEnum type) const {
  const auto it = std::find_if(UpgradeInformations.begin(), UpgradeInformations.end(),
                               [type](const UpgradeInfo& info) { return info.TypeUpgrade == type; });
  // Points into the vector, so it holds only while UpgradeInformations is unchanged.
  return it == UpgradeInformations.end() ? nullptr : &*it;
}

void from_json(const nlohmann::json& json, UpgradeConfig& config) {
  engine::ReadField(json, "_upgradeInformations", config.UpgradeInformations);
  // Without this check UpgradeController would show a missing type as already at its maximum, with
  // a bonus of 0.
  for (TypeUpgradeEnum type : EveryUpgrade) {
    if (!config.Find(type)) {
      throw nlohmann::json::other_error::create(
          501, "_upgradeInformations: no entry for upgrade type " + std::to_string(static_cast<int>(type)), &json);
    }
  }
}

}  // namespace game
