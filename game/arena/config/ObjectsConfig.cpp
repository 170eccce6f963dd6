/*
 * Reads the shared list of obstacle and pickup templates from its JSON asset.
 */
#include "game/arena/config/ObjectsConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, ObjectsConfig& config) {
  engine::ReadField(json, "_obstaclesInfo", config._obstaclesInfo);
}

}  // namespace game
