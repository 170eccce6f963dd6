#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/arena/config/LevelConfig.h"

namespace {

using game::TypeLevelEnum;

// Locations with the given numbers of normal levels and looks; every level's reward is
// 100 × location + slot and every bonus level's 100 × location + 99, so a test can see which
// record a selection points at.
game::LevelConfig MakeLevels(const std::vector<int>& normalLevels, const std::vector<std::string>& looks) {
  nlohmann::json locations = nlohmann::json::array();
  for (size_t i = 0; i < normalLevels.size(); ++i) {
    nlohmann::json levels = nlohmann::json::array();
    for (int slot = 0; slot < normalLevels[i]; ++slot) levels.push_back({{"_reward", 100 * i + slot}});
    locations.push_back({{"_typeLevel", looks[i]}, {"_levelData", levels}, {"_levelBonusData", {{"_reward", 100 * i + 99}}}});
  }
  return nlohmann::json{{"_levelInforationData", locations}}.get<game::LevelConfig>();
}

TEST(LevelMappingTest, SavedIndexSelectsLocationSlotAndLook) {
  struct Case {
    std::vector<int> normalLevels;
    std::vector<std::string> looks;
    int index;
    int location;
    int slot;
    bool bonus;
    int cycle;
    TypeLevelEnum look;
  };
  const std::vector<int> twoLocations{3, 4};
  const std::vector<std::string> twoLooks{"Loc1", "Loc2"};
  const Case cases[] = {
      // Two locations of 3 and 4 normal levels, looks Loc1 and Loc2.
      {twoLocations, twoLooks, 0, 0, 0, false, 0, TypeLevelEnum::Loc1},
      {twoLocations, twoLooks, 2, 0, 2, false, 0, TypeLevelEnum::Loc1},
      {twoLocations, twoLooks, 3, 0, 3, true, 0, TypeLevelEnum::Loc1},
      {twoLocations, twoLooks, 4, 1, 0, false, 0, TypeLevelEnum::Loc2},
      {twoLocations, twoLooks, 7, 1, 3, false, 0, TypeLevelEnum::Loc2},
      {twoLocations, twoLooks, 8, 1, 4, true, 0, TypeLevelEnum::Loc2},
      {twoLocations, twoLooks, 9, 1, 0, false, 1, TypeLevelEnum::Loc3},
      {twoLocations, twoLooks, 13, 1, 4, true, 1, TypeLevelEnum::Loc3},
      {twoLocations, twoLooks, 14, 1, 0, false, 2, TypeLevelEnum::Loc4},
      // Five repetitions on, the looks have come round to the location's own again.
      {twoLocations, twoLooks, 29, 1, 0, false, 5, TypeLevelEnum::Loc2},
      // A location without normal levels is its bonus level alone.
      {{0, 2}, twoLooks, 0, 0, 0, true, 0, TypeLevelEnum::Loc1},
      {{0, 2}, twoLooks, 1, 1, 0, false, 0, TypeLevelEnum::Loc2},
      // One location of 2 levels with look Loc5: the first repetition wraps to Loc1.
      {{2}, {"Loc5"}, 2, 0, 2, true, 0, TypeLevelEnum::Loc5},
      {{2}, {"Loc5"}, 3, 0, 0, false, 1, TypeLevelEnum::Loc1},
      // A negative index (a corrupt save) plays the first level.
      {twoLocations, twoLooks, -5, 0, 0, false, 0, TypeLevelEnum::Loc1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " over " + std::to_string(c.normalLevels.size()) + " locations");
    const game::LevelConfig config = MakeLevels(c.normalLevels, c.looks);
    const auto selection = config.Select(c.index);
    ASSERT_TRUE(selection.has_value());
    EXPECT_EQ(selection->LocationIndex, c.location);
    EXPECT_EQ(selection->Location, &config.LevelInforationData()[c.location]);
    EXPECT_EQ(selection->Slot, c.slot);
    EXPECT_EQ(selection->IsBonus(), c.bonus);
    EXPECT_EQ(selection->Cycle, c.cycle);
    EXPECT_EQ(selection->Look, c.look);
    EXPECT_EQ(selection->Reward(), 100 * c.location + (c.bonus ? 99 : c.slot)) << "points at the wrong record";
  }
}

TEST(LevelMappingTest, BonusSelectionHasNoNormalLevelAndTheOtherWayRound) {
  const game::LevelConfig config = MakeLevels({3}, {"Loc1"});
  const auto normal = config.Select(2);
  const auto bonus = config.Select(3);
  ASSERT_TRUE(normal && bonus);
  EXPECT_EQ(normal->Level(), &config.LevelInforationData()[0].LevelData()[2]);
  EXPECT_EQ(normal->Bonus(), nullptr);
  EXPECT_EQ(bonus->Level(), nullptr);
  EXPECT_EQ(bonus->Bonus(), &config.LevelInforationData()[0].LevelBonusData());
}

TEST(LevelMappingTest, NoLocationsSelectNothing) { EXPECT_FALSE(game::LevelConfig().Select(0).has_value()); }

TEST(LevelMappingTest, KillsToWinCountEveryBotOfTheLevel) {
  const auto bonus = nlohmann::json{{"_aiData", {{{"_countAi", 3}}, {{"_countAi", 0}}, {{"_countAi", -2}}, {{"_countAi", 5}}}}}
                         .get<game::LevelBonusData>();
  EXPECT_EQ(bonus.KillsToWin(), 8) << "rings of 0 or fewer bots add none";
  EXPECT_EQ(game::LevelBonusData().KillsToWin(), 0);
}

}  // namespace
