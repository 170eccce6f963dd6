// The daily quest model: progress and completion, the quests' equality, the required count drawn
// from a template, the generator's candidate rules and the configuration asset.

#include "game/progression/quests/DailyQuest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "game/progression/quests/DailyQuestGenerator.h"
#include "tests/support/TestApp.h"

namespace {

using game::DailyQuest;
using game::DailyQuestType;

// Builds the quest from its info record, so a test can start it at any stage, also one that adding
// progress would not give, such as complete at 1 of 5.
DailyQuest Quest(DailyQuestType type, int current, int need, bool complete = false, bool claimed = false) {
  return DailyQuest(game::DailyQuestInfo{type, current, need, complete, claimed});
}

// One template per type; `counts` ranges from 2 up to (not including) 5.
game::ConfigDailyQuests EveryTypeConfig(int maxQuestCount) {
  game::ConfigDailyQuests config;
  config.maxQuestCount = maxQuestCount;
  for (DailyQuestType type : game::AllDailyQuestTypes) config._questTemplates.push_back({type, 2, 5});
  return config;
}

// `add` is the step passed in, `expected` the total afterwards. `complete` is checked twice, as
// the answer of SetProgress and as the state of the quest.
struct ProgressCase {
  int current;
  int need;
  int add;
  int expected;
  bool complete;
};

TEST(DailyQuestTest, ProgressStaysWithinZeroAndTheRequiredCountAndCompletesAtIt) {
  // The total is clamped at both ends: 0 + 800 of 500 gives 500, 7 + 3 reaches 10 exactly and
  // completes, and 4 - 9 would be -5 but stops at 0. In the last row 1 + 2147483647 does not fit
  // an int, so the bound has to be applied without forming that sum in an int.
  const ProgressCase cases[] = {
      {0, 500, 800, 500, true},  // a pickup bigger than the quest
      {0, 10, 3, 3, false},     {7, 10, 3, 10, true},
      {4, 10, -9, 0, false},    {1, 10, 2147483647, 10, true},  // no wrap-around on a huge payout
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " + " + std::to_string(c.add) + " of " + std::to_string(c.need));
    DailyQuest quest = Quest(DailyQuestType::GetMoney, c.current, c.need);
    // With an int, SetProgress adds to the current progress rather than replacing it, and it
    // returns whether the quest is now complete.
    EXPECT_EQ(quest.SetProgress(c.add), c.complete);
    EXPECT_EQ(quest.CurrProgress(), c.expected);
    EXPECT_EQ(quest.IsComplete(), c.complete);
  }
}

TEST(DailyQuestTest, ACompleteQuestAnswersCompleteAndIsNotTouchedAgain) {
  DailyQuest quest = Quest(DailyQuestType::GetMoney, 0, 500);
  ASSERT_TRUE(quest.SetProgress(800));
  // Applied as usual, -300 would take the quest from 500 down to 200. A complete quest ignores the
  // step and still answers true, so a later loss cannot undo it.
  EXPECT_TRUE(quest.SetProgress(-300));
  EXPECT_EQ(quest.CurrProgress(), 500);

  DailyQuest forced = Quest(DailyQuestType::KillEmpty, 2, 8);
  // The bool argument finishes the quest whatever its progress: 2 of 8 becomes 8 of 8. Taken as
  // the number 1 it would only give 3 of 8, so the argument's type matters at the call.
  forced.SetProgress(true);
  EXPECT_TRUE(forced.IsComplete());
  EXPECT_EQ(forced.CurrProgress(), 8);
  forced.MarkAsClaimed();
  EXPECT_EQ(forced.ToInfo(), (game::DailyQuestInfo{DailyQuestType::KillEmpty, 8, 8, true, true}));
}

TEST(DailyQuestTest, QuestsAreEqualByTypeRequiredCountAndCompletionNotByProgress) {
  const DailyQuest quest = Quest(DailyQuestType::KillEmpty, 1, 5);
  EXPECT_EQ(quest, Quest(DailyQuestType::KillEmpty, 4, 5));
  // The claimed flag is left out of the comparison as well as the progress. The three unequal
  // pairs below each differ in just one compared value.
  EXPECT_EQ(quest, Quest(DailyQuestType::KillEmpty, 1, 5, false, true));
  EXPECT_FALSE(quest == Quest(DailyQuestType::UseUltimate, 1, 5));
  EXPECT_FALSE(quest == Quest(DailyQuestType::KillEmpty, 1, 6));
  EXPECT_FALSE(quest == Quest(DailyQuestType::KillEmpty, 1, 5, true));
}

TEST(DailyQuestTest, ATemplateDrawsItsRequiredCountFromMinUpToButNotIncludingMax) {
  engine::Random::Seed(3);
  std::set<int> seen;
  // With five possible values, 400 draws leave practically no chance of missing one, so the set
  // shows both ends of the range: 5 is drawn and 10 is not. The fixed seed makes each run draw the
  // same numbers.
  for (int i = 0; i < 400; ++i) {
    const DailyQuest quest(game::DailyQuestConfigItem{DailyQuestType::LevelUp, 5, 10});
    EXPECT_EQ(quest.QuestType(), DailyQuestType::LevelUp);
    EXPECT_EQ(quest.CurrProgress(), 0);
    EXPECT_FALSE(quest.IsComplete() || quest.IsRewardClaimed());
    seen.insert(quest.NeedProgress());
  }
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
  // Equal bounds leave nothing between min and max by the rule above, yet the draw must still
  // answer min, here 1.
  EXPECT_EQ(DailyQuest(game::DailyQuestConfigItem{DailyQuestType::UnlockSkin, 1, 1}).NeedProgress(), 1);
}

// Each flag of QuestUnlocks rules out one type. All types are tried against each flag, so a flag
// that also blocked another type would fail here.
TEST(DailyQuestGeneratorTest, CheckUnlockRejectsOnlyWhatTheCollectionsCannotGiveAnyMore) {
  struct Case {
    game::QuestUnlocks unlocks;
    DailyQuestType rejected;
  };
  const Case cases[] = {
      {{true, false, false}, DailyQuestType::LevelUp},
      {{false, true, false}, DailyQuestType::UnlockSkin},
      {{false, false, true}, DailyQuestType::UnlockWeapon},
  };
  for (const Case& c : cases) {
    for (DailyQuestType type : game::AllDailyQuestTypes) {
      EXPECT_EQ(game::DailyQuestGenerator::CheckUnlock(type, c.unlocks), type != c.rejected) << game::DailyQuestTypeName(type);
    }
  }
  // A value outside the enum is refused even when no flag is set, so an unknown number does not
  // become a candidate.
  EXPECT_FALSE(game::DailyQuestGenerator::CheckUnlock(static_cast<DailyQuestType>(7), {}));
}

TEST(DailyQuestGeneratorTest, ARefreshDrawsDifferentTypesThatAreNeitherLiveNorRejected) {
  const game::ConfigDailyQuests config = EveryTypeConfig(3);
  const game::DailyQuestGenerator generator;
  const game::QuestUnlocks unlocks{true, true, false};  // no LevelUp, no UnlockSkin
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    std::vector<DailyQuest> quests = {Quest(DailyQuestType::GetMoney, 100, 100, true)};
    // Generate appends to `quests` and leaves the live one in place. The live types are passed
    // separately, as bytes. Of seven types, one is live and two are rejected, which leaves four
    // candidates for three draws, and 1 + 3 gives the four quests checked below.
    generator.Generate(3, quests, {static_cast<uint8_t>(DailyQuestType::GetMoney)}, config, unlocks);
    ASSERT_EQ(quests.size(), 4u);
    std::set<DailyQuestType> types;
    for (const DailyQuest& quest : quests) types.insert(quest.QuestType());
    EXPECT_EQ(types.size(), 4u) << "all different";
    EXPECT_FALSE(types.count(DailyQuestType::LevelUp) || types.count(DailyQuestType::UnlockSkin));
  }
}

TEST(DailyQuestGeneratorTest, GenerationStopsWhenTheCandidatesRunOut) {
  const game::ConfigDailyQuests config = EveryTypeConfig(10);
  std::vector<DailyQuest> quests;
  // Ten are asked for and the configuration allows ten, so just the candidates can set the limit:
  // seven types less the three rejected ones make 4. Running out ends the loop without an error.
  game::DailyQuestGenerator().Generate(10, quests, {}, config, {true, true, true});
  EXPECT_EQ(quests.size(), 4u);
}

TEST(DailyQuestGeneratorTest, ATypeWithoutItsOwnTemplateTakesARandomOneAndItsType) {
  game::ConfigDailyQuests config;
  // Min equals max in both templates, so the required count is fixed and shows which template a
  // quest came from: 3 goes with KillEmpty, 200 with GetMoney.
  config._questTemplates = {{DailyQuestType::KillEmpty, 3, 3}, {DailyQuestType::GetMoney, 200, 200}};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    std::vector<DailyQuest> quests;
    game::DailyQuestGenerator().Generate(7, quests, {}, config, {});
    // Each of the seven types uses up one candidate even where the template is borrowed, so seven
    // quests come back although they share two types. A caller can therefore get duplicates when
    // templates are missing.
    ASSERT_EQ(quests.size(), 7u);
    for (const DailyQuest& quest : quests) {
      const bool kill = quest.QuestType() == DailyQuestType::KillEmpty && quest.NeedProgress() == 3;
      const bool money = quest.QuestType() == DailyQuestType::GetMoney && quest.NeedProgress() == 200;
      EXPECT_TRUE(kill || money) << game::DailyQuestTypeName(quest.QuestType());
    }
  }
}

TEST(ConfigDailyQuestsTest, UnauthoredValuesKeepTheirDefaultsAndBrokenOnesAreRefusedByField) {
  const auto config = nlohmann::json::parse(R"({"_questTemplates":[{"questType":3,"minProgressValue":2,"maxProgressValue":4}]})")
                          .get<game::ConfigDailyQuests>();
  EXPECT_EQ(config.QuestCooldown(), 120);
  EXPECT_EQ(config.RewardPerQuest(), 100);
  EXPECT_EQ(config.MaxQuestCount(), 1);
  ASSERT_EQ(config.QuestTemplates().size(), 1u);
  EXPECT_EQ(config.QuestTemplates()[0].questType, DailyQuestType::CompletedLevel);

  // Each text breaks one field, and the second member is the name that the error has to contain.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"_questTemplates":[]})", "_questTemplates"},
      {R"({"questCooldown":0,"_questTemplates":[{"questType":0}]})", "questCooldown"},
      {R"({"rewardPerQuest":-1,"_questTemplates":[{"questType":0}]})", "rewardPerQuest"},
      {R"({"_questTemplates":[{"questType":7}]})", "questType"},
      {R"({"_questTemplates":[{"questType":0,"minProgressValue":0}]})", "minProgressValue"},
      {R"({"_questTemplates":[{"questType":0,"minProgressValue":5,"maxProgressValue":4}]})", "maxProgressValue"},
  };
  for (const auto& [text, field] : broken) {
    try {
      nlohmann::json::parse(text).get<game::ConfigDailyQuests>();
      ADD_FAILURE() << text << " was accepted";
    } catch (const std::exception& error) {
      // The name is checked because any other exception would land in this handler too and pass
      // for the right refusal.
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
}

TEST(ConfigDailyQuestsTest, TheShippedAssetHasATemplateForEveryTypeAndRowsForAFullSet) {
  test::TestApp app;
  const auto& config = engine::Resources::Load<game::ConfigDailyQuests>(game::ConfigDailyQuests::AssetName);
  for (DailyQuestType type : game::AllDailyQuestTypes) {
    const auto& templates = config.QuestTemplates();
    // A type without a template would silently turn into a quest of another type, as the generator
    // test above shows, so the asset has to cover them all.
    EXPECT_TRUE(std::any_of(templates.begin(), templates.end(), [type](const game::DailyQuestConfigItem& item) {
      return item.questType == type;
    })) << game::DailyQuestTypeName(type);
  }
  // The quest screen has three rows and the generator at most seven types.
  EXPECT_EQ(config.MaxQuestCount(), 3);
}

}  // namespace
