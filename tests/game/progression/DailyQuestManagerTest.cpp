// The daily quest manager: the first set, the stored list restored as it was, events, the
// refresh that keeps finished unpaid quests, claims and the saves behind all of them.

#include "game/progression/quests/DailyQuestManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/progression/DataManager.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "tests/support/TestApp.h"

namespace {

using game::DailyQuestInfo;
using game::DailyQuestType;

class DailyQuestManagerTest : public ::testing::Test {
 protected:
  // Builds a menu scene with the save data and an uninitialised manager. There is a template for
  // every quest type, so a set of three can always be filled with different types. The listener is
  // added before any Init, so updates also counts the event Init raises.
  DailyQuestManagerTest() {
    config.maxQuestCount = 3;
    for (DailyQuestType type : game::AllDailyQuestTypes) config._questTemplates.push_back({type, 4, 4});
    app.LoadScene("menu", [this](engine::Scene& scene) {
      game::DataManager::Instance();
      quests = scene.CreateObject("DailyQuestManager")->AddComponent<game::DailyQuestManager>();
    });
    app.Step();  // the save data loads its (empty) record
    quests->QuestsUpdated.Subscribe([this] { ++updates; });
  }

  // A reference into the player data itself: tests plant quests through it and read back what the
  // manager saved.
  static std::vector<DailyQuestInfo>& Stored() { return game::DataManager::Instance().PlayerData().DailyQuestInfoObject.info; }
  // The list has to be stored first, because Init builds the live quests from it. Calling this
  // again in the same test replaces the live list.
  void StartWith(std::vector<DailyQuestInfo> stored) {
    Stored() = std::move(stored);
    quests->Init(&config);
  }
  // Turns the live quests into the records that are saved, so both sides can be compared as whole
  // lists.
  std::vector<DailyQuestInfo> Live() const {
    std::vector<DailyQuestInfo> live;
    for (const game::DailyQuest& quest : quests->DailyQuests()) live.push_back(quest.ToInfo());
    return live;
  }

  test::TestApp app;
  game::ConfigDailyQuests config;
  game::DailyQuestManager* quests = nullptr;
  int updates = 0;
};

TEST_F(DailyQuestManagerTest, AFirstStartGeneratesAFullSetSavesItAndTellsTheListeners) {
  engine::Random::Seed(2);
  StartWith({});
  ASSERT_EQ(quests->DailyQuests().size(), 3u);
  EXPECT_EQ(Stored(), Live());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(quests->DailyQuestIds().size(), 3u);
  EXPECT_EQ(quests->CompleteNonClaimedQuestCount(), 0);
}

TEST_F(DailyQuestManagerTest, AStoredListIsRestoredExactlyAndNotToppedUp) {
  const std::vector<DailyQuestInfo> stored = {{DailyQuestType::GetMoney, 500, 500, true, true},
                                              {DailyQuestType::KillEmpty, 2, 9, false, false}};
  StartWith(stored);
  EXPECT_EQ(Live(), stored);
  // The ids are the numeric values of the types in list order, GetMoney being 2 and KillEmpty 0.
  // Two stored quests stay two although the maximum is 3.
  EXPECT_EQ(quests->DailyQuestIds(), (std::vector<uint8_t>{2, 0}));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(quests->GetRewardedQuests().size(), 1u);
}

TEST_F(DailyQuestManagerTest, AnEventAdvancesTheFirstIncompleteQuestOfItsTypeAndSaves) {
  StartWith({{DailyQuestType::GetMoney, 500, 500, true, false},
             {DailyQuestType::GetMoney, 0, 500, false, false},
             {DailyQuestType::KillEmpty, 0, 3, false, false}});
  updates = 0;
  // The first GetMoney quest is complete, so the event goes to the second. Of the 800 only 500
  // fit: the count stops at the target and the rest is dropped.
  quests->HandleQuestEvent(DailyQuestType::GetMoney, 800, false);
  EXPECT_EQ(Stored()[1], (DailyQuestInfo{DailyQuestType::GetMoney, 500, 500, true, false}));
  EXPECT_EQ(updates, 1) << "raised as the quest completes";
  quests->HandleQuestEvent(DailyQuestType::KillEmpty, 1, false);
  EXPECT_EQ(Stored()[2].currCount, 1);
  EXPECT_EQ(updates, 1) << "progress without completion raises nothing";
  quests->HandleQuestEvent(DailyQuestType::GetMoney, 5, false);  // nothing incomplete of that type
  EXPECT_EQ(Live(), Stored());
  // Both GetMoney quests are complete and unpaid; KillEmpty stands at 1 of 3.
  EXPECT_EQ(quests->CompleteNonClaimedQuestCount(), 2);
}

// Without Init there are no live quests. If the event saved anyway, it would replace the stored
// list with an empty one.
TEST_F(DailyQuestManagerTest, EventsBeforeInitLeaveTheStoredQuestsAlone) {
  const std::vector<DailyQuestInfo> stored = {{DailyQuestType::KillEmpty, 1, 5, false, false}};
  Stored() = stored;
  quests->HandleQuestEvent(DailyQuestType::KillEmpty, 1, false);
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(quests->CompleteNonClaimedQuestCount(), 0);
}

TEST_F(DailyQuestManagerTest, ARefreshKeepsACompleteUnpaidQuestAndAddsOthersOfOtherTypes) {
  // New quests are drawn at random, so the rules are checked for ten seeds and not for one lucky
  // draw.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    // One quest of each kind: incomplete, complete but unpaid, complete and paid. Only the middle
    // one survives the refresh, and it moves to the front.
    StartWith({{DailyQuestType::KillEmpty, 1, 5, false, false},
               {DailyQuestType::UseUltimate, 4, 4, true, false},
               {DailyQuestType::GetMoney, 4, 4, true, true}});
    updates = 0;
    quests->UpdateQuests();
    const std::vector<DailyQuestInfo> live = Live();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0], (DailyQuestInfo{DailyQuestType::UseUltimate, 4, 4, true, false}));
    const std::set<DailyQuestType> types = {live[0].questType, live[1].questType, live[2].questType};
    // Three different types in three quests: the new ones repeat neither each other nor the one
    // that was kept.
    EXPECT_EQ(types.size(), 3u);
    for (size_t i = 1; i < live.size(); ++i) {
      EXPECT_EQ(live[i].currCount, 0);
      EXPECT_FALSE(live[i].isCompleted || live[i].isRewardClaimed);
    }
    EXPECT_EQ(Stored(), live);
    EXPECT_EQ(updates, 1);
    std::vector<uint8_t> ids;
    for (const DailyQuestInfo& quest : live) ids.push_back(static_cast<uint8_t>(quest.questType));
    EXPECT_EQ(quests->DailyQuestIds(), ids);
  }
}

TEST_F(DailyQuestManagerTest, ARefreshWithAFullSetOfUnpaidQuestsChangesNothing) {
  const std::vector<DailyQuestInfo> stored = {{DailyQuestType::KillEmpty, 4, 4, true, false},
                                              {DailyQuestType::UseUltimate, 4, 4, true, false},
                                              {DailyQuestType::GetMoney, 4, 4, true, false}};
  StartWith(stored);
  updates = 0;
  Stored().clear();  // a save would put the list back
  // Three unpaid quests already fill the maximum of 3, which leaves no room for a new one. The
  // refresh then neither saves nor raises an event.
  quests->UpdateQuests();
  EXPECT_EQ(Live(), stored);
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(updates, 0);
}

TEST_F(DailyQuestManagerTest, ClaimsMarkTheFirstUnpaidQuestOfATypeAndSave) {
  StartWith({{DailyQuestType::KillEmpty, 4, 4, true, true},
             {DailyQuestType::KillEmpty, 4, 4, true, false},
             {DailyQuestType::GetMoney, 1, 4, false, false}});
  updates = 0;
  // The first KillEmpty quest is paid already, so the claim falls to the second.
  quests->ClaimReward(static_cast<uint8_t>(DailyQuestType::KillEmpty), true);
  EXPECT_TRUE(Stored()[1].isRewardClaimed);
  EXPECT_EQ(updates, 1);
  quests->ClaimReward(static_cast<uint8_t>(DailyQuestType::KillEmpty), false);  // all paid
  // With nothing to pay, a claim is ignored: no event is raised for either call.
  quests->ClaimReward(static_cast<uint8_t>(DailyQuestType::LevelUp), false);    // not live
  EXPECT_EQ(updates, 1);

  StartWith({{DailyQuestType::KillEmpty, 4, 4, true, false},
             {DailyQuestType::GetMoney, 1, 4, false, false},
             {DailyQuestType::UseUltimate, 4, 4, true, false}});
  // Counts only the quests it marks: the first and the third. The incomplete one between them
  // stays unclaimed.
  EXPECT_EQ(quests->MarkCompleteQuestsClaimed(), 2);
  EXPECT_EQ(quests->GetRewardedQuests().size(), 2u);
  EXPECT_FALSE(quests->DailyQuests()[1].IsRewardClaimed());
}

TEST_F(DailyQuestManagerTest, GoingToTheBackgroundSavesTheLiveList) {
  StartWith({{DailyQuestType::KillEmpty, 0, 4, false, false}});
  // This form takes no amount and completes the quest outright, from 0 to 4 of 4.
  quests->HandleQuestEvent(DailyQuestType::KillEmpty, true);  // completes without saving
  // Shows that the stored list is still the old one, so the change found after the pause can only
  // come from the save made there.
  ASSERT_FALSE(Stored()[0].isCompleted);
  app.GetEngine().NotifyPause(true);
  EXPECT_EQ(Stored(), (std::vector<DailyQuestInfo>{{DailyQuestType::KillEmpty, 4, 4, true, false}}));
}

}  // namespace
