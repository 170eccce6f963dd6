/*
 * Reads the daily quests' settings and templates, refuses values out of range, and picks a
 * template by type or at random. Each reader fills its fields first and checks them afterwards.
 * GetQuestTemplateById falls back on GetRandomTemplate, so both return null just when there are no
 * templates.
 */
#include "game/progression/quests/ConfigDailyQuests.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Random.h"

namespace game {

void from_json(const nlohmann::json& json, DailyQuestConfigItem& item) {
  int64_t type = static_cast<int64_t>(item.questType);
  engine::ReadField(json, "questType", type);
  // Checked while still a plain integer, so that an unknown number is refused before the cast to
  // DailyQuestType.
  if (!IsDailyQuestType(type)) throw std::invalid_argument("questType: unknown quest type " + std::to_string(type));
  item.questType = static_cast<DailyQuestType>(type);
  engine::ReadField(json, "minProgressValue", item.minProgressValue);
  engine::ReadField(json, "maxProgressValue", item.maxProgressValue);
  if (item.minProgressValue < 1) throw std::invalid_argument("minProgressValue: a quest needs a count of at least 1");
  // Equal bounds are allowed and fix the count: 5 and 5 needs 5, while 5 and 8 draws 5, 6 or 7.
  if (item.maxProgressValue < item.minProgressValue) {
    throw std::invalid_argument("maxProgressValue: smaller than minProgressValue");
  }
}

void from_json(const nlohmann::json& json, ConfigDailyQuests& config) {
  engine::ReadField(json, "questCooldown", config.questCooldown);
  engine::ReadField(json, "rewardPerQuest", config.rewardPerQuest);
  engine::ReadField(json, "maxQuestCount", config.maxQuestCount);
  engine::ReadField(json, "_questTemplates", config._questTemplates);
  if (config.questCooldown < 1) throw std::invalid_argument("questCooldown: must be at least 1 second");
  if (config.rewardPerQuest < 0) throw std::invalid_argument("rewardPerQuest: must not be negative");
  if (config.maxQuestCount < 0) throw std::invalid_argument("maxQuestCount: must not be negative");
  if (config._questTemplates.empty()) throw std::invalid_argument("_questTemplates: no quest template");
}

const DailyQuestConfigItem* ConfigDailyQuests::GetQuestTemplateById(int id) const {
  const auto it = std::find_if(_questTemplates.begin(), _questTemplates.end(),
                               [id](const DailyQuestConfigItem& item) { return static_cast<int>(item.questType) == id; });
  // The fallback can be of another type, so a caller must read questType from the result and not
  // assume it equals id.
  return it != _questTemplates.end() ? &*it : GetRandomTemplate();
}

const DailyQuestConfigItem* ConfigDailyQuests::GetRandomTemplate() const {
  if (_questTemplates.empty()) return nullptr;
  // Range leaves out its upper bound: 4 templates give an index from 0 to 3.
  return &_questTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_questTemplates.size())))];
}

}  // namespace game
