/*
 * Turns the saved level index into a location and a level by subtracting each location's level
 * count until the remainder falls inside one.
 */
#include "game/arena/config/LevelConfig.h"

#include <algorithm>

#include "engine/core/JsonFields.h"

namespace game {

std::optional<LevelSelection> LevelConfig::Select(int idLevel) const {
  if (_levelInforationData.empty()) return std::nullopt;
  int rest = std::max(idLevel, 0);
  const int last = static_cast<int>(_levelInforationData.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const game::LevelInforationData& location = _levelInforationData[i];
    if (rest < location.LevelCount()) return LevelSelection{&location, i, rest, 0, location.TypeLevel()};
    rest -= location.LevelCount();
  }
  const game::LevelInforationData& location = _levelInforationData[last];
  // With two locations of 3 and 4 levels, index 12 arrives here as 5, so cycle is 2 and the level
  // is 1. LevelCount() includes the bonus level, so the divisor is at least 1.
  const int cycle = rest / location.LevelCount() + 1;
  return LevelSelection{&location, last, rest % location.LevelCount(), cycle, NextLook(location.TypeLevel(), cycle)};
}

void from_json(const nlohmann::json& json, LevelConfig& config) {
  engine::ReadField(json, "_levelInforationData", config._levelInforationData);
}

}  // namespace game
