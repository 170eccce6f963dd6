/*
 * Reads pairs of object kind and template name, and finds a kind's entry by linear search.
 */
#include "game/arena/obstacles/ObstacleInfo.h"

#include "engine/core/JsonFields.h"

namespace game {

// The result points into `infos`, so it must not be used after that vector changes or goes away.
const ObstacleInfo* FindObstacleInfo(const std::vector<ObstacleInfo>& infos, TypeObject type) {
  for (const ObstacleInfo& info : infos) {
    if (info.TypeObject() == type) return &info;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, ObstacleInfo& info) {
  engine::ReadField(json, "_typeObject", info._typeObject);
  engine::ReadField(json, "_objectObstacle", info._objectObstacle);
}

}  // namespace game
