/*
 * Draws quest types at random and turns each pick into a quest made from its configured template.
 * The candidates are gathered anew on each call, from the types that are not live and pass
 * CheckUnlock, and the list shrinks with every draw. Generate only appends to the caller's quests
 * and leaves the live type list alone, so the caller has to bring that up to date.
 */
#include "game/progression/quests/DailyQuestGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/progression/quests/ConfigDailyQuests.h"

namespace game {

DailyQuestGenerator::DailyQuestGenerator() : _currentQuestIds(AllDailyQuestTypes.begin(), AllDailyQuestTypes.end()) {}

bool DailyQuestGenerator::CheckUnlock(DailyQuestType type, const QuestUnlocks& unlocks) {
  switch (type) {
    case DailyQuestType::KillEmpty:
    case DailyQuestType::UseUltimate:
    case DailyQuestType::GetMoney:
    case DailyQuestType::CompletedLevel: return true;
    case DailyQuestType::LevelUp: return !unlocks.allUpgradesAtMax;
    case DailyQuestType::UnlockSkin: return !unlocks.allSkinsOpen;
    case DailyQuestType::UnlockWeapon: return !unlocks.allWeaponsOpen;
  }
  // Reached only by a number outside the enumeration, which counts as locked.
  return false;
}

void DailyQuestGenerator::Generate(int needCount, std::vector<DailyQuest>& quests, const std::vector<uint8_t>& liveTypes,
                                   const ConfigDailyQuests& config, const QuestUnlocks& unlocks) const {
  std::vector<DailyQuestType> candidates;
  for (DailyQuestType type : _currentQuestIds) {
    const bool live = std::find(liveTypes.begin(), liveTypes.end(), static_cast<uint8_t>(type)) != liveTypes.end();
    if (!live && CheckUnlock(type, unlocks)) candidates.push_back(type);
  }
  for (int i = 0; i < needCount && !candidates.empty(); ++i) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    const DailyQuestType type = candidates[pick];
    // Removed before the template lookup, so no type is drawn twice: with needCount 6 and four
    // candidates, the loop ends after four draws.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    const DailyQuestConfigItem* item = config.GetQuestTemplateById(static_cast<int>(type));
    if (!item) return;  // a configuration without templates makes no quests
    quests.emplace_back(*item);
  }
}

}  // namespace game
