#pragma once
// The player's progress inside the save data. The defaults are those of a first run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/progression/TypeSkinEnum.h"
#include "game/progression/TypeWeaponEnum.h"
#include "game/progression/quests/DailyQuestInfo.h"
#include "game/progression/save/UpgradeData.h"

namespace game {

struct PlayerData {
  // The balance never reaches this; an addition that would is dropped.
  static constexpr int64_t MoneyBound = 2147483647;
  // The level index stays far from the 32-bit limit, so that the next levels' numbers the HUD
  // shows and the location arithmetic never overflow.
  static constexpr int32_t LastLevelBound = 999999999;
  // More quests than any authored refresh holds; a longer list in a file is not the game's own.
  static constexpr std::size_t QuestBound = 32;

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
