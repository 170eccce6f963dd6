#pragma once
// What a daily quest counts; saved as an unsigned 8-bit integer. The names also end the quest
// titles' localisation keys ("daily_quest_KillEmpty").

#include <array>
#include <cstdint>
#include <string>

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

// Every type in declaration order.
inline constexpr std::array<DailyQuestType, 7> AllDailyQuestTypes = {
    DailyQuestType::KillEmpty, DailyQuestType::UseUltimate, DailyQuestType::GetMoney,     DailyQuestType::CompletedLevel,
    DailyQuestType::LevelUp,   DailyQuestType::UnlockSkin,  DailyQuestType::UnlockWeapon,
};

// True for the stored numbers that name a type.
inline constexpr bool IsDailyQuestType(int64_t value) {
  return value >= 0 && value < static_cast<int64_t>(AllDailyQuestTypes.size());
}

// The type's name as written in the code ("KillEmpty").
std::string DailyQuestTypeName(DailyQuestType type);

}  // namespace game
