#pragma once
// A location: its world look, its normal levels in play order and the bonus level after them.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/arena/config/LevelBonusData.h"
#include "game/arena/config/LevelData.h"
#include "game/arena/config/TypeLevelEnum.h"

namespace game {

struct LevelInforationData {
 public:
  TypeLevelEnum TypeLevel() const { return _typeLevel; }
  const std::vector<game::LevelData>& LevelData() const { return _levelData; }
  const game::LevelBonusData& LevelBonusData() const { return _levelBonusData; }

  // The saved level indexes the location takes up: its normal levels and its bonus level.
  int LevelCount() const { return static_cast<int>(_levelData.size()) + 1; }

  friend void from_json(const nlohmann::json& json, LevelInforationData& data);

 private:
  TypeLevelEnum _typeLevel = TypeLevelEnum::Loc1;
  std::vector<game::LevelData> _levelData;
  game::LevelBonusData _levelBonusData;
};

}  // namespace game
