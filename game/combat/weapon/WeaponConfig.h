#pragma once
// One weapon kind's combat tuning, an asset under "config/weapons/": blade sizes, swing speed,
// spin length, reach and the template of the weapon object.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/TypeWeaponEnum.h"

namespace game {

class WeaponConfig {
 public:
  TypeWeaponEnum WeaponType() const { return _typeWeaponEnum; }
  // Smallest blade size; at it the reach is DefaultDistanceAttack.
  float MinSizeWeapon() const { return _minSizeWeapon; }
  // Largest blade size before the template's size factor.
  float MaxSizeWeapon() const { return _maxSizeWeapon; }
  // Seconds a size change takes to show.
  float SpeedChangeSizeWeapon() const { return _speedChangeSizeWeapon; }
  // Multiplies the swing clips' speed.
  float SpeedAttack() const { return _speedAttack; }
  // Seconds the wielder's spin lasts.
  float UltimateDuration() const { return _ultimateDuration; }
  // Reach at the smallest size, units.
  float DefaultDistanceAttack() const { return _defaultDistanceAttack; }
  // The name of the weapon object's template.
  const std::string& WeaponMeleeTemplate() const { return _weaponMeleeTemplate; }

  friend void from_json(const nlohmann::json& json, WeaponConfig& config);

 private:
  TypeWeaponEnum _typeWeaponEnum = TypeWeaponEnum::SimpleSword;
  float _minSizeWeapon = 1;
  float _maxSizeWeapon = 2;
  float _speedChangeSizeWeapon = 0.5f;
  float _speedAttack = 1;
  float _ultimateDuration = 5;
  float _defaultDistanceAttack = 1.79f;
  std::string _weaponMeleeTemplate;
};

}  // namespace game
