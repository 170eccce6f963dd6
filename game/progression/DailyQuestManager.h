#pragma once
// The daily quests: their progress, timer and payouts.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/DailyQuestInfo.h"
#include "game/progression/DailyQuestType.h"

namespace game {

struct ConfigDailyQuests;

class DailyQuestManager final : public engine::Component {
 public:
  // Raised whenever the quests or their completion change.
  engine::Event<> QuestsUpdated;

  void Init(const ConfigDailyQuests* config) { _config = config; }
  // Progress of one kind of quest event; the quests themselves are still to come.
  void HandleQuestEvent(DailyQuestType /*eventType*/, int /*progress*/, bool /*needUpdate*/) {}
  std::vector<DailyQuestInfo> GetCompleteQuests() const { return {}; }
  // The complete quests whose reward was claimed.
  std::vector<DailyQuestInfo> GetRewardedQuests() const { return {}; }

 private:
  const ConfigDailyQuests* _config = nullptr;
};

}  // namespace game
