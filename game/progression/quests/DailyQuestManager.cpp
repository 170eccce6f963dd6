/*
 * Keeps the live quest list and a parallel list of its type numbers, which tells the generator
 * what not to draw again. Init has to come first: it restores the saved list or has UpdateQuests
 * draw one. From then on progress events and claims change the live quests, Save turns the whole
 * list into records for DataManager, and QuestsUpdated tells listeners to look again. A claimed
 * quest stays in the list until the next UpdateQuests removes it.
 */
#include "game/progression/quests/DailyQuestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/LevelServices.h"
#include "game/progression/DataManager.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/quests/ConfigDailyQuests.h"

namespace game {

void DailyQuestManager::Init(const game::ConfigDailyQuests* config) {
  _configDailyQuests = config;
  _dailyQuests.clear();
  _dailyQuestIds.clear();
  _questGenerator = DailyQuestGenerator();
  // Set before the list is filled, because both paths can raise QuestsUpdated and a listener may
  // report progress from there, which HandleQuestEvent ignores while this is false.
  _isInit = true;
  const std::vector<DailyQuestInfo>& stored = DataManager::Instance().PlayerData().DailyQuestInfoObject.info;
  if (stored.empty()) {
    UpdateQuests();
  } else {
    FillQuests(&stored);
  }
  Initialized().Invoke(*this);
}

// Appends to the live list without clearing it; Init empties both lists beforehand. Nothing is
// saved here.
void DailyQuestManager::FillQuests(const std::vector<DailyQuestInfo>* infos) {
  if (!infos) {
    UpdateQuests();
    return;
  }
  const std::vector<DailyQuestInfo> copy = *infos;  // the save data's own list may be the source
  for (const DailyQuestInfo& info : copy) {
    _dailyQuests.emplace_back(info);
    _dailyQuestIds.push_back(static_cast<uint8_t>(info.questType));
  }
  QuestsUpdated.Invoke();
}

void DailyQuestManager::UpdateQuests() {
  // Walks from the back so that erasing moves only quests already visited.
  for (auto it = _dailyQuests.rbegin(); it != _dailyQuests.rend();) {
    if (it->IsComplete() && !it->IsRewardClaimed()) {
      ++it;
      continue;
    }
    const auto type = static_cast<uint8_t>(it->QuestType());
    // Frees the type, so the draw below may pick it again.
    if (const auto id = std::find(_dailyQuestIds.begin(), _dailyQuestIds.end(), type); id != _dailyQuestIds.end()) {
      _dailyQuestIds.erase(id);
    }
    // The base of the next reverse position is this quest's forward iterator. Erase returns the
    // place after it, and reversing that lands on the quest before: erasing index 1 of three
    // continues at index 0.
    it = std::make_reverse_iterator(_dailyQuests.erase(std::next(it).base()));
  }
  // Without a configuration the maximum is 0, so the return below is always taken and the null
  // pointer is never dereferenced.
  const int maxCount = _configDailyQuests ? _configDailyQuests->MaxQuestCount() : 0;
  const int kept = static_cast<int>(_dailyQuests.size());
  if (kept >= maxCount) return;
  _questGenerator.Generate(maxCount - kept, _dailyQuests, _dailyQuestIds, *_configDailyQuests, CurrentUnlocks());
  // Generate added quests but not their type numbers, so the ids are rebuilt to match before
  // anyone reads them.
  RebuildQuestIds();
  Save();
  QuestsUpdated.Invoke();
}

void DailyQuestManager::HandleQuestEvent(DailyQuestType eventType, int progress, bool /*needUpdate*/) {
  // Before Init the live list is empty, and saving it would wipe the stored quests.
  if (!_isInit) return;
  // Complete quests are passed over, so further events of a type leave a finished quest as it is.
  const auto quest = std::find_if(_dailyQuests.begin(), _dailyQuests.end(),
                                  [eventType](const DailyQuest& q) { return q.QuestType() == eventType && !q.IsComplete(); });
  if (quest != _dailyQuests.end() && quest->SetProgress(progress)) QuestsUpdated.Invoke();
  Save();
}

// A call with two arguments lands here even with an integer, which turns into a bool: 5 becomes
// true and is not taken as a progress of 5. QuestsUpdated is not raised.
void DailyQuestManager::HandleQuestEvent(DailyQuestType eventType, bool complete) {
  const auto quest = std::find_if(_dailyQuests.begin(), _dailyQuests.end(),
                                  [eventType](const DailyQuest& q) { return q.QuestType() == eventType && !q.IsComplete(); });
  if (quest != _dailyQuests.end()) quest->SetProgress(complete);
}

void DailyQuestManager::ClaimReward(uint8_t questId, bool /*isDouble*/) {
  // The id is the quest type's number, not a position in the list. An unknown id, or one already
  // claimed, changes nothing and saves nothing.
  if (std::find(_dailyQuestIds.begin(), _dailyQuestIds.end(), questId) == _dailyQuestIds.end()) return;
  const auto quest = std::find_if(_dailyQuests.begin(), _dailyQuests.end(), [questId](const DailyQuest& q) {
    return static_cast<uint8_t>(q.QuestType()) == questId && !q.IsRewardClaimed();
  });
  if (quest == _dailyQuests.end()) return;
  quest->MarkAsClaimed();
  Save();
  engine::Log::Info("UPDATED");
  QuestsUpdated.Invoke();
}

// Does not raise QuestsUpdated either, so a caller that shows quests has to refresh them itself.
int DailyQuestManager::MarkCompleteQuestsClaimed() {
  int claimed = 0;
  for (DailyQuest& quest : _dailyQuests) {
    if (!quest.IsComplete() || quest.IsRewardClaimed()) continue;
    quest.MarkAsClaimed();
    ++claimed;
  }
  return claimed;
}

void DailyQuestManager::Save() {
  DailyQuestInfoObject infoObject;
  for (const DailyQuest& quest : _dailyQuests) infoObject.info.push_back(quest.ToInfo());
  DataManager::Instance().SaveInfoQuest(infoObject);
}

// Returns copies; changing them does not touch the live quests.
std::vector<DailyQuest> DailyQuestManager::GetCompleteQuests() const {
  std::vector<DailyQuest> complete;
  std::copy_if(_dailyQuests.begin(), _dailyQuests.end(), std::back_inserter(complete),
               [](const DailyQuest& q) { return q.IsComplete(); });
  return complete;
}

std::vector<DailyQuest> DailyQuestManager::GetRewardedQuests() const {
  std::vector<DailyQuest> rewarded;
  std::copy_if(_dailyQuests.begin(), _dailyQuests.end(), std::back_inserter(rewarded),
               [](const DailyQuest& q) { return q.IsComplete() && q.IsRewardClaimed(); });
  return rewarded;
}

int DailyQuestManager::CompleteNonClaimedQuestCount() const {
  return static_cast<int>(std::count_if(_dailyQuests.begin(), _dailyQuests.end(),
                                        [](const DailyQuest& q) { return q.IsComplete() && !q.IsRewardClaimed(); }));
}

void DailyQuestManager::OnApplicationPause(bool paused) {
  if (paused && _isInit) Save();
}

void DailyQuestManager::RebuildQuestIds() {
  _dailyQuestIds.clear();
  for (const DailyQuest& quest : _dailyQuests) _dailyQuestIds.push_back(static_cast<uint8_t>(quest.QuestType()));
}

QuestUnlocks DailyQuestManager::CurrentUnlocks() const {
  QuestUnlocks unlocks;
  // Without an upgrade controller the flag stays false and level-up quests can still be drawn.
  // Both upgrades must be at their maximum to rule them out; Speed alone is not enough.
  if (const UpgradeController* upgrades = LevelServices::Find<UpgradeController>()) {
    unlocks.allUpgradesAtMax = upgrades->IsMaxLevel(TypeUpgradeEnum::Speed) && upgrades->IsMaxLevel(TypeUpgradeEnum::Length);
  }
  // Runs last and gets the whole struct, so the callback could also overwrite the upgrade flag.
  if (_collectionsCheck) _collectionsCheck(unlocks);
  return unlocks;
}

void DailyQuestManager::ReportQuest(DailyQuestType type, int progress) {
  if (DailyQuestManager* quests = LevelServices::Find<DailyQuestManager>()) quests->HandleQuestEvent(type, progress, false);
}

}  // namespace game
