#pragma once
// The saved form of the daily quests: one value record per live quest, inside the save data.

#include <cstdint>
#include <vector>

#include "game/progression/quests/DailyQuestType.h"

namespace game {

struct DailyQuestInfo {
  DailyQuestType questType = DailyQuestType::KillEmpty;
  int32_t currCount = 0;
  int32_t needCount = 0;
  bool isCompleted = false;
  bool isRewardClaimed = false;

  bool operator==(const DailyQuestInfo&) const = default;
};

struct DailyQuestInfoObject {
  std::vector<DailyQuestInfo> info;

  bool operator==(const DailyQuestInfoObject&) const = default;
};

}  // namespace game
