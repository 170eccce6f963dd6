/*
 * Fills a WeaponConfig from JSON, field by field, and rejects a size range that runs backwards.
 */
#include "game/combat/weapon/WeaponConfig.h"

#include <stdexcept>

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, WeaponConfig& config) {
  engine::ReadField(json, "WeaponType", config._typeWeaponEnum);
  engine::ReadField(json, "MinSizeWeapon", config._minSizeWeapon);
  engine::ReadField(json, "MaxSizeWeapon", config._maxSizeWeapon);
  engine::ReadField(json, "SpeedChangeSizeWeapon", config._speedChangeSizeWeapon);
  engine::ReadField(json, "SpeedAttack", config._speedAttack);
  engine::ReadField(json, "UltimateDuration", config._ultimateDuration);
  engine::ReadField(json, "DefaultDistanceAttack", config._defaultDistanceAttack);
  engine::ReadField(json, "WeaponMeleeTemplate", config._weaponMeleeTemplate);
  // Compared only after both reads, so the check sees the final pair. Equal sizes pass; a minimum
  // of 2 with a maximum of 1.5 throws.
  if (config._maxSizeWeapon < config._minSizeWeapon) {
    throw std::invalid_argument("MaxSizeWeapon: smaller than MinSizeWeapon");
  }
}

}  // namespace game
