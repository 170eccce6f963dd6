/*
 * Reads one weapon entry from JSON, loading the tuning asset it names and refusing a missing name
 * or a negative weight.
 */
#include "game/shop/WeaponInfo.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Resources.h"
#include "game/core/ConfigJson.h"

namespace game {

void from_json(const nlohmann::json& json, WeaponInfo& info) {
  std::string configName;
  ReadAssetName(json, "WeaponConfig", configName);
  if (configName.empty()) throw nlohmann::json::other_error::create(501, "needs a WeaponConfig", &json);
  // Only the asset's address is kept, so the asset must outlive the entry. WeaponType() and
  // WeaponConfig() dereference it unchecked, which is why an empty name throws first.
  info._weaponConfig = &engine::Resources::Load<game::WeaponConfig>(configName);
  engine::ReadField(json, "WeaponSprite", info._weaponSprite);
  engine::ReadField(json, "WeaponLockSprite", info._weaponLockSprite);
  engine::ReadField(json, "Chance", info._chance);
  if (info._chance < 0) throw nlohmann::json::other_error::create(501, "Chance: negative", &FieldOrSelf(json, "Chance"));
}

}  // namespace game
