#pragma once
// What a daily quest counts; saved as an unsigned 8-bit integer. The names also end the quest
// titles' localisation keys ("daily_quest_KillEmpty").

#include <cstdint>

namespace game {

enum class DailyQuestType : uint8_t {
  KillEmpty = 0,
  UseUltimate = 1,
  GetMoney = 2,
  CompletedLevel = 3,
  LevelUp = 4,
  UnlockSkin = 5,
  UnlockWeapon = 6,
};

inline constexpr DailyQuestType EveryQuestType[] = {
    DailyQuestType::KillEmpty, DailyQuestType::UseUltimate, DailyQuestType::GetMoney, DailyQuestType::CompletedLevel,
    DailyQuestType::LevelUp,   DailyQuestType::UnlockSkin,  DailyQuestType::UnlockWeapon,
};

}  // namespace game
