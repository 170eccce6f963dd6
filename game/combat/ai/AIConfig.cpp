/*
 * Fills a bot's configuration from JSON, the shared fighter values first and then the bot's own.
 */
#include "game/combat/ai/AIConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, AIConfig& config) {
  // The cast selects the base class overload; without it this function would call itself without
  // end.
  from_json(json, static_cast<CharacterConfig&>(config));
  engine::ReadField(json, "VisibilityDistance", config._visibilityDistance);
  engine::ReadField(json, "MinDelayAttack", config._minDelayAttack);
  engine::ReadField(json, "MaxDelayAttack", config._maxDelayAttack);
  engine::ReadField(json, "MinAddBaseSizeWeapon", config._minAddBaseSizeWeapon);
  engine::ReadField(json, "MaxAddBaseSizeWeapon", config._maxAddBaseSizeWeapon);
  engine::ReadField(json, "GeneratedObjects", config._generatedObjects);
}

}  // namespace game
