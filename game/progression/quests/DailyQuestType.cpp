/*
 * Turns a quest type into its name; a number outside the enumeration comes back as its decimal
 * digits, so 9 gives "9" and the result is not empty.
 */
#include "game/progression/quests/DailyQuestType.h"

namespace game {

std::string DailyQuestTypeName(DailyQuestType type) {
  switch (type) {
    case DailyQuestType::KillEmpty: return "KillEmpty";
    case DailyQuestType::UseUltimate: return "UseUltimate";
    case DailyQuestType::GetMoney: return "GetMoney";
    case DailyQuestType::CompletedLevel: return "CompletedLevel";
    case DailyQuestType::LevelUp: return "LevelUp";
    case DailyQuestType::UnlockSkin: return "UnlockSkin";
    case DailyQuestType::UnlockWeapon: return "UnlockWeapon";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace game
