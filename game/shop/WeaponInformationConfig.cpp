/*
 * Reads the weapon catalogue from JSON and finds weapons by type. The reader fills the object
 * first and checks it afterwards, so a throw leaves the refused values in it.
 */
#include "game/shop/WeaponInformationConfig.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

const WeaponInfo* WeaponInformationConfig::Find(TypeWeaponEnum type) const {
  for (const WeaponInfo& info : _weaponInfos) {
    if (info.WeaponType() == type) return &info;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, WeaponInformationConfig& config) {
  engine::ReadField(json, "WeaponInfos", config._weaponInfos);
  engine::ReadField(json, "CostUnlock", config._costUnlock);
  const nlohmann::json& infos = FieldOrSelf(json, "WeaponInfos");
  if (config._weaponInfos.empty()) throw nlohmann::json::other_error::create(501, "no weapons", &infos);
  // The lookup scans the whole list, so one such entry at any position refuses the catalogue.
  if (config.Find(TypeWeaponEnum::Random)) {
    throw nlohmann::json::other_error::create(501, "a weapon of the Random kind", &infos);
  }
}

}  // namespace game
