#pragma once
// Draws new daily quests: each of a different type, none of a type already live, and none the
// player can no longer do (every upgrade at its maximum, every skin or every weapon owned).

#include <cstdint>
#include <vector>

#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/DailyQuestType.h"

namespace game {

struct ConfigDailyQuests;

// What the collections say about the quests that depend on them.
struct QuestUnlocks {
  bool allUpgradesAtMax = false;
  bool allSkinsOpen = false;
  bool allWeaponsOpen = false;
};

class DailyQuestGenerator {
 public:
  DailyQuestGenerator();

  // Appends up to needCount quests to `quests`; fewer when the candidate types run out.
  void Generate(int needCount, std::vector<DailyQuest>& quests, const std::vector<uint8_t>& liveTypes,
                const ConfigDailyQuests& config, const QuestUnlocks& unlocks) const;
  static bool CheckUnlock(DailyQuestType type, const QuestUnlocks& unlocks);

 private:
  std::vector<DailyQuestType> _currentQuestIds;
};

}  // namespace game
