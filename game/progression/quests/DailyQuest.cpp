/*
 * Builds a quest from its saved record or from a template, moves its progress and turns it back
 * into a record. Both SetProgress overloads leave a complete quest alone, and neither touches the
 * claim flag.
 */
#include "game/progression/quests/DailyQuest.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/progression/quests/ConfigDailyQuests.h"

namespace game {

DailyQuest::DailyQuest(const DailyQuestInfo& info)
    : _questType(info.questType),
      _currProgress(info.currCount),
      _needProgress(info.needCount),
      _isComplete(info.isCompleted),
      _isRewardClaimed(info.isRewardClaimed) {}

DailyQuest::DailyQuest(const DailyQuestConfigItem& item)
    : _questType(item.questType), _needProgress(engine::Random::Range(item.minProgressValue, item.maxProgressValue)) {}

bool DailyQuest::SetProgress(int value) {
  if (_isComplete) return true;
  // In 64 bits: a big coin payout added to a big count must not wrap below zero.
  const int64_t progress = static_cast<int64_t>(_currProgress) + value;
  // At 8 of 10, adding 5 stores 10 and completes the quest, while adding -20 stores 0.
  _currProgress = static_cast<int32_t>(std::clamp<int64_t>(progress, 0, _needProgress));
  if (_currProgress >= _needProgress) _isComplete = true;
  return _isComplete;
}

void DailyQuest::SetProgress(bool isComplete) {
  // Passing false changes nothing, so it cannot reopen a finished quest.
  if (_isComplete || !isComplete) return;
  _currProgress = _needProgress;
  _isComplete = true;
}

DailyQuestInfo DailyQuest::ToInfo() const { return {_questType, _currProgress, _needProgress, _isComplete, _isRewardClaimed}; }

}  // namespace game
