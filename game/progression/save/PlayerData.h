#pragma once
// The player's progress inside the save data. The defaults are those of a first run.

#include <cstdint>
#include <vector>

#include "game/progression/DailyQuestInfo.h"
#include "game/progression/TypeSkinEnum.h"
#include "game/progression/TypeWeaponEnum.h"
#include "game/progression/save/UpgradeData.h"

namespace game {

struct PlayerData {
  bool adsDisabled = false;  // the no-ads product was bought
  bool tutorStart = true;    // stored, not used
  int64_t Money = 0;         // coins
  int32_t IdLastLevel = 0;   // the level to play next, from 0 over every location, bonus levels too
  TypeWeaponEnum CurrentTypeWeapon = TypeWeaponEnum::Axe;
  TypeSkinEnum CurrentTypeSkin = TypeSkinEnum::Default;
  game::DailyQuestInfoObject DailyQuestInfoObject;
  std::vector<UpgradeData> UpgradeDatas;
  std::vector<TypeWeaponEnum> UnlockWeapons{TypeWeaponEnum::Axe};  // no duplicates, in unlock order
  std::vector<TypeSkinEnum> UnlockSkins{TypeSkinEnum::Default};    // no duplicates, in unlock order

  bool operator==(const PlayerData&) const = default;
};

}  // namespace game
