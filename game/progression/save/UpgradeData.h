#pragma once
// One bought upgrade level inside the save data.

#include <cstdint>

#include "game/progression/TypeUpgradeEnum.h"

namespace game {

struct UpgradeData {
  UpgradeData() = default;
  UpgradeData(TypeUpgradeEnum typeUpgrade, int32_t level) : TypeUpgrade(typeUpgrade), Level(level) {}

  TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::Speed;
  int32_t Level = 0;

  bool operator==(const UpgradeData&) const = default;
};

}  // namespace game
