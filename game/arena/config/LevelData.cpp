/*
 * Fills a normal level from JSON, with a separate overload for the entries of its obstacle list.
 */
#include "game/arena/config/LevelData.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

void from_json(const nlohmann::json& json, ObstacleData& data) {
  engine::ReadField(json, "_typeObject", data._typeObject);
  engine::ReadField(json, "_obstacleCount", data._obstacleCount);
}

void from_json(const nlohmann::json& json, LevelData& data) {
  engine::ReadField(json, "_radius", data._radius);
  // The number of names is also KillsToWin(), so each entry added makes the level one kill longer.
  ReadAssetNames(json, "_aiConfigs", data._aiConfigs);
  engine::ReadField(json, "_obstaclesData", data._obstaclesData);
  engine::ReadField(json, "_reward", data._reward);
}

}  // namespace game
