#pragma once
// The weapon catalogue, the asset "config/WeaponInformationConfig": the weapons in shop order
// and the coin price of one random unlock (the same for every unlock).

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shop/WeaponInfo.h"

namespace game {

struct WeaponInformationConfig {
 public:
  static constexpr const char* AssetName = "config/WeaponInformationConfig";

  WeaponInformationConfig() = default;
  WeaponInformationConfig(std::vector<WeaponInfo> weaponInfos, int32_t costUnlock)
      : _weaponInfos(std::move(weaponInfos)), _costUnlock(costUnlock) {}

  const std::vector<WeaponInfo>& WeaponInfos() const { return _weaponInfos; }
  int32_t CostUnlock() const { return _costUnlock; }
  // The first entry of that type, or nullptr.
  const WeaponInfo* Find(TypeWeaponEnum type) const;

  // Refuses an empty catalogue and an entry of the "Random" kind, which is no weapon of its own.
  friend void from_json(const nlohmann::json& json, WeaponInformationConfig& config);

 private:
  std::vector<WeaponInfo> _weaponInfos;
  int32_t _costUnlock = 500;
};

}  // namespace game
