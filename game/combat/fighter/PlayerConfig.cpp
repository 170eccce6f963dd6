/*
 * Fills a player configuration from one JSON object: the shared fighter fields first, then the two
 * that belong to the player.
 */
#include "game/combat/fighter/PlayerConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, PlayerConfig& config) {
  // The cast selects the CharacterConfig overload; passing `config` unchanged would make this
  // function call itself without end.
  from_json(json, static_cast<CharacterConfig&>(config));
  engine::ReadField(json, "MaxVelocityChange", config._maxVelocityChange);
  engine::ReadField(json, "AddBaseSizeWeapon", config._addBaseSizeWeapon);
}

}  // namespace game
