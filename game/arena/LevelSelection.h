#pragma once
// Where a saved level index lands: a location, a level of it (or its bonus level), how many
// times the list has been played through past its end, and the world look to show.

#include "game/arena/config/LevelInforationData.h"
#include "game/arena/config/TypeLevelEnum.h"

namespace game {

struct LevelSelection {
  const LevelInforationData* Location = nullptr;  // owned by the LevelConfig
  int LocationIndex = 0;
  // Normal level index within the location; equal to its number of normal levels for the bonus level.
  int Slot = 0;
  int Cycle = 0;
  TypeLevelEnum Look = TypeLevelEnum::Loc1;

  bool IsBonus() const { return Slot == static_cast<int>(Location->LevelData().size()); }
  // The normal level, or nullptr on the bonus level.
  const LevelData* Level() const { return IsBonus() ? nullptr : &Location->LevelData()[Slot]; }
  // The bonus level, or nullptr on a normal level.
  const LevelBonusData* Bonus() const { return IsBonus() ? &Location->LevelBonusData() : nullptr; }

  float Radius() const { return IsBonus() ? Bonus()->Radius() : Level()->Radius(); }
  int Reward() const { return IsBonus() ? Bonus()->Reward() : Level()->Reward(); }
  int KillsToWin() const { return IsBonus() ? Bonus()->KillsToWin() : Level()->KillsToWin(); }
};

}  // namespace game
