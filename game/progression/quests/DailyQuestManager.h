#pragma once
// The player's daily quests, one manager per game session: the live list restored from or
// written to the save data, the events gameplay and shops report, the refresh that the quest
// screen's countdown asks for, and the claim flags of the payouts. Progress lives in the save
// data; the manager keeps only its live copy and the configuration.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/DailyQuestGenerator.h"
#include "game/progression/quests/DailyQuestInfo.h"
#include "game/progression/quests/DailyQuestType.h"

namespace game {

struct ConfigDailyQuests;

class DailyQuestManager final : public engine::Component {
 public:
  // Raised whenever the quests or their completion change.
  engine::Event<> QuestsUpdated;
  // Raised at the end of Init; the quest screen takes the new list.
  static engine::Event<DailyQuestManager&>& Initialized() {
    static engine::Event<DailyQuestManager&> event;
    return event;
  }

  // Tells the level's daily quests of progress; nothing outside a level or without quests.
  static void ReportQuest(DailyQuestType type, int progress);
  // Whether the shop's collections are complete, asked whenever quests are drawn; the session
  // wires it to the skin and weapon catalogues. Without one, neither is.
  void SetCollectionsCheck(std::function<void(QuestUnlocks&)> check) { _collectionsCheck = std::move(check); }

  // Called by the session at level start: restores the saved quests (or makes a first set)
  // and initialises the quest screen.
  void Init(const ConfigDailyQuests* config);
  const game::ConfigDailyQuests* ConfigDailyQuests() const { return _configDailyQuests; }

  // The saved quests as they were; with none, a fresh set.
  void FillQuests(const std::vector<DailyQuestInfo>* infos);
  // Drops incomplete and paid quests, keeps finished unpaid ones and tops the list up.
  void UpdateQuests();
  // Progress for the first incomplete quest of that type; the list is saved either way.
  void HandleQuestEvent(DailyQuestType eventType, int progress, bool needUpdate);
  // Completes the first incomplete quest of that type at once, without saving.
  void HandleQuestEvent(DailyQuestType eventType, bool complete);
  // Marks the first unpaid quest of that type paid; pays nothing.
  void ClaimReward(uint8_t questId, bool isDouble);
  // Marks every complete, unpaid quest paid and answers how many; the caller pays and saves.
  int MarkCompleteQuestsClaimed();
  void Save();

  const std::vector<DailyQuest>& DailyQuests() const { return _dailyQuests; }
  const std::vector<uint8_t>& DailyQuestIds() const { return _dailyQuestIds; }
  std::vector<DailyQuest> GetAllQuests() const { return _dailyQuests; }
  std::vector<DailyQuest> GetCompleteQuests() const;
  // The complete quests whose reward was claimed.
  std::vector<DailyQuest> GetRewardedQuests() const;
  int CompleteNonClaimedQuestCount() const;

 protected:
  // Quits and trips to the background keep the live list.
  void OnApplicationPause(bool paused) override;

 private:
  void RebuildQuestIds();
  QuestUnlocks CurrentUnlocks() const;

  const game::ConfigDailyQuests* _configDailyQuests = nullptr;
  std::vector<DailyQuest> _dailyQuests;
  std::vector<uint8_t> _dailyQuestIds;
  DailyQuestGenerator _questGenerator;
  std::function<void(QuestUnlocks&)> _collectionsCheck;
  bool _isInit = false;
};

}  // namespace game
