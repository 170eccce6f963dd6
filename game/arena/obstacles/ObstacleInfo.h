#pragma once
// Which template builds obstacles or pickups of one kind.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/TypeObject.h"

namespace game {

struct ObstacleInfo {
 public:
  game::TypeObject TypeObject() const { return _typeObject; }
  // Name of the template (engine::Templates) of a WorldObstacle.
  const std::string& ObjectObstacle() const { return _objectObstacle; }

  friend void from_json(const nlohmann::json& json, ObstacleInfo& info);

 private:
  game::TypeObject _typeObject = game::TypeObject::None;
  std::string _objectObstacle;
};

// The first entry of that kind, or nullptr.
const ObstacleInfo* FindObstacleInfo(const std::vector<ObstacleInfo>& infos, TypeObject type);

}  // namespace game
