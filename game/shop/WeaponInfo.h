#pragma once
// One entry of the weapon catalogue: the weapon's combat tuning, its two shop icons (sprite
// names) and its weight in the random unlock.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/weapon/WeaponConfig.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

class WeaponInfo {
 public:
  WeaponInfo() = default;
  // `weaponConfig` is an asset that outlives the catalogue.
  WeaponInfo(const game::WeaponConfig* weaponConfig, std::string weaponSprite, std::string weaponLockSprite, float chance)
      : _weaponConfig(weaponConfig),
        _weaponSprite(std::move(weaponSprite)),
        _weaponLockSprite(std::move(weaponLockSprite)),
        _chance(chance) {}

  const game::WeaponConfig& WeaponConfig() const { return *_weaponConfig; }
  TypeWeaponEnum WeaponType() const { return _weaponConfig->WeaponType(); }
  // Sprite names of the shop icon when owned and when locked.
  const std::string& WeaponSprite() const { return _weaponSprite; }
  const std::string& WeaponLockSprite() const { return _weaponLockSprite; }
  // Relative weight in the random unlock; only the ratios between entries matter.
  float Chance() const { return _chance; }

  // "WeaponConfig" names the weapon's asset ("config/weapons/Axe"); it is loaded with the entry.
  friend void from_json(const nlohmann::json& json, WeaponInfo& info);

 private:
  const game::WeaponConfig* _weaponConfig = nullptr;  // never null once read
  std::string _weaponSprite;
  std::string _weaponLockSprite;
  float _chance = 1;
};

}  // namespace game
