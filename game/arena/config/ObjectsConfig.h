#pragma once
// The asset "config/ObjectsConfig": the common obstacle and pickup templates, used for a kind
// that the current world look has none of.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/arena/obstacles/ObstacleInfo.h"

namespace game {

struct ObjectsConfig {
 public:
  static constexpr const char* AssetName = "config/ObjectsConfig";

  const std::vector<ObstacleInfo>& ObstaclesInfo() const { return _obstaclesInfo; }

  friend void from_json(const nlohmann::json& json, ObjectsConfig& config);

 private:
  std::vector<ObstacleInfo> _obstaclesInfo;
};

}  // namespace game
