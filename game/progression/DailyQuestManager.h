#pragma once
// The daily quests: their progress, timer and payouts.

#include "engine/scene/Component.h"

namespace game {

struct ConfigDailyQuests;

class DailyQuestManager final : public engine::Component {
 public:
  void Init(const ConfigDailyQuests* config) { _config = config; }

 private:
  const ConfigDailyQuests* _config = nullptr;
};

}  // namespace game
