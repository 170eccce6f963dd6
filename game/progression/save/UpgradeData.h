#pragma once
// One bought upgrade level inside the save data.

#include <cstdint>

#include "game/progression/TypeUpgradeEnum.h"

namespace game {

struct UpgradeData {
  UpgradeData() = default;
  UpgradeData(TypeUpgradeEnum typeUpgrade, int32_t level) : TypeUpgrade(typeUpgrade), Level(level) {}

  // Levels start at 1 and rise one purchase step at a time; no authored table comes near this.
  static constexpr int32_t LevelBound = 10000;

  TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::Speed;
  int32_t Level = 0;

  bool operator==(const UpgradeData&) const = default;
};

}  // namespace game
