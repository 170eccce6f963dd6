#pragma once
// The daily quests: their progress, timer and payouts.

#include "engine/scene/Component.h"
#include "game/progression/DailyQuestType.h"

namespace game {

struct ConfigDailyQuests;

class DailyQuestManager final : public engine::Component {
 public:
  void Init(const ConfigDailyQuests* config) { _config = config; }
  // Progress of one kind of quest event; the quests themselves are still to come.
  void HandleQuestEvent(DailyQuestType /*eventType*/, int /*progress*/, bool /*needUpdate*/) {}

 private:
  const ConfigDailyQuests* _config = nullptr;
};

}  // namespace game
