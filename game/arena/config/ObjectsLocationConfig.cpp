#include "game/arena/config/ObjectsLocationConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, ObjectsLocationConfig& config) {
  engine::ReadField(json, "_platform", config._platform);
  engine::ReadField(json, "_baseRadiusPlatform", config._baseRadiusPlatform);
  engine::ReadField(json, "_obstaclesInfo", config._obstaclesInfo);
  engine::ReadField(json, "_palette", config._palette);
  // The island's scale is the level radius divided by this.
  if (!(config._baseRadiusPlatform > 0)) {
    throw nlohmann::json::other_error::create(501, "must be above 0", &json.at("_baseRadiusPlatform"));
  }
}

}  // namespace game
