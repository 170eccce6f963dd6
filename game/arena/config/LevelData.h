#pragma once
// A normal level: an island of authored radius, a fixed list of bots and the obstacles and
// pickups scattered over it.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/TypeObject.h"

namespace game {

// How many obstacles or pickups of one kind a level places.
struct ObstacleData {
 public:
  game::TypeObject TypeObject() const { return _typeObject; }
  int32_t ObstacleCount() const { return _obstacleCount; }

  friend void from_json(const nlohmann::json& json, ObstacleData& data);

 private:
  game::TypeObject _typeObject = game::TypeObject::None;
  int32_t _obstacleCount = 0;
};

struct LevelData {
 public:
  // Island radius in world units; also the radius within which everything is placed.
  float Radius() const { return _radius; }
  // Asset names of the bots' AIConfig, one bot per entry in creation order; their number is
  // the number of kills that wins the level.
  const std::vector<std::string>& AiConfigs() const { return _aiConfigs; }
  const std::vector<ObstacleData>& ObstaclesData() const { return _obstaclesData; }
  // Coins paid for winning the level.
  int32_t Reward() const { return _reward; }

  int KillsToWin() const { return static_cast<int>(_aiConfigs.size()); }

  friend void from_json(const nlohmann::json& json, LevelData& data);

 private:
  float _radius = 10;
  std::vector<std::string> _aiConfigs;
  std::vector<ObstacleData> _obstaclesData;
  int32_t _reward = 0;
};

}  // namespace game
