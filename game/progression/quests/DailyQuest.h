#pragma once
// One live daily quest: what it counts, how far it got, and whether it is done and paid.

#include <cstdint>

#include "game/progression/quests/DailyQuestInfo.h"
#include "game/progression/quests/DailyQuestType.h"

namespace game {

struct DailyQuestConfigItem;

class DailyQuest {
 public:
  // The quest as it was saved, every field as it stands.
  explicit DailyQuest(const DailyQuestInfo& info);
  // A fresh quest of the template's type with its required count drawn from the template's range.
  explicit DailyQuest(const DailyQuestConfigItem& item);

  DailyQuestType QuestType() const { return _questType; }
  int32_t CurrProgress() const { return _currProgress; }
  int32_t NeedProgress() const { return _needProgress; }
  bool IsComplete() const { return _isComplete; }
  bool IsRewardClaimed() const { return _isRewardClaimed; }

  // Adds progress, kept within 0 and the required count; true when the quest is complete, also
  // when it already was (it is then left alone).
  bool SetProgress(int value);
  // Completes an incomplete quest at once.
  void SetProgress(bool isComplete);
  void MarkAsClaimed() { _isRewardClaimed = true; }
  DailyQuestInfo ToInfo() const;

  // Progress does not count: a quest stays the same quest while it advances.
  bool operator==(const DailyQuest& other) const {
    return _questType == other._questType && _needProgress == other._needProgress && _isComplete == other._isComplete;
  }

 private:
  DailyQuestType _questType = DailyQuestType::KillEmpty;
  int32_t _currProgress = 0;
  int32_t _needProgress = 0;
  bool _isComplete = false;
  bool _isRewardClaimed = false;
};

}  // namespace game
