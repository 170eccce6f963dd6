/*
 * Reads a location's look, its normal levels and its bonus level from JSON, the nested parts
 * through their own from_json.
 */
#include "game/arena/config/LevelInforationData.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, LevelInforationData& data) {
  engine::ReadField(json, "_typeLevel", data._typeLevel);
  engine::ReadField(json, "_levelData", data._levelData);
  engine::ReadField(json, "_levelBonusData", data._levelBonusData);
}

}  // namespace game
