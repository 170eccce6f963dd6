/*
 * Fills a fighter's tuning from JSON, one named key for each private field; being a friend, the
 * reader writes them directly, over the defaults set in the class.
 */
#include "game/combat/fighter/CharacterConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, CharacterConfig& config) {
  engine::ReadField(json, "BaseColor", config._baseColor);
  engine::ReadField(json, "EmissionColor", config._emissionColor);
  engine::ReadField(json, "MoveSpeed", config._moveSpeed);
  engine::ReadField(json, "RotateSpeed", config._rotateSpeed);
  engine::ReadField(json, "TimeSpawnImmortality", config._timeSpawnImmortality);
  engine::ReadField(json, "BaseWeapon", config._baseWeapon);
  engine::ReadField(json, "AddSizeWeapon", config._addSizeWeapon);
  engine::ReadField(json, "AddUltimate", config._addUltimate);
}

}  // namespace game
