#pragma once
// The daily quests' authored values, the asset "config/ConfigDailyQuests": the refresh cooldown,
// the coins per finished quest, how many quests a refresh gives and the templates they come from.

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/quests/DailyQuestType.h"

namespace game {

// One template: a quest of `questType` needing a count drawn from minProgressValue up to but
// not including maxProgressValue (minProgressValue when both are equal).
struct DailyQuestConfigItem {
  DailyQuestType questType = DailyQuestType::KillEmpty;
  int32_t minProgressValue = 1;
  int32_t maxProgressValue = 1;
};

struct ConfigDailyQuests {
  static constexpr const char* AssetName = "config/ConfigDailyQuests";

  int32_t questCooldown = 120;  // seconds between automatic refreshes
  int32_t rewardPerQuest = 100;
  int32_t maxQuestCount = 1;
  std::vector<DailyQuestConfigItem> _questTemplates;

  int32_t QuestCooldown() const { return questCooldown; }
  int32_t RewardPerQuest() const { return rewardPerQuest; }
  int32_t MaxQuestCount() const { return maxQuestCount; }
  const std::vector<DailyQuestConfigItem>& QuestTemplates() const { return _questTemplates; }

  // The first template of that type, else one at random; none only without templates.
  const DailyQuestConfigItem* GetQuestTemplateById(int id) const;
  const DailyQuestConfigItem* GetRandomTemplate() const;
};

void from_json(const nlohmann::json& json, DailyQuestConfigItem& item);
// Refuses values the quests cannot work with: no templates, a cooldown below one second, a
// negative reward or quest count, an unknown type, a required count below 1 or an upside-down range.
void from_json(const nlohmann::json& json, ConfigDailyQuests& config);

}  // namespace game
