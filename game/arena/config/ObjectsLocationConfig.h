#pragma once
// One world look's assets ("config/world/..."): the island template, its size, its own obstacle
// and pickup templates and its colours.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/arena/WorldPalette.h"
#include "game/arena/obstacles/ObstacleInfo.h"

namespace game {

struct ObjectsLocationConfig {
 public:
  // Name of the island template: an object carrying a navigation-mesh surface, built for scale 1.
  const std::string& Platform() const { return _platform; }
  // The island template's radius at scale 1, world units; always above 0.
  float BaseRadiusPlatform() const { return _baseRadiusPlatform; }
  const std::vector<ObstacleInfo>& ObstaclesInfo() const { return _obstaclesInfo; }
  const WorldPalette& Palette() const { return _palette; }

  friend void from_json(const nlohmann::json& json, ObjectsLocationConfig& config);

 private:
  std::string _platform;
  float _baseRadiusPlatform = 1;
  std::vector<ObstacleInfo> _obstaclesInfo;
  WorldPalette _palette;
};

}  // namespace game
