/*
 * Reads each listed bot config twice, once as raw JSON to compare its keys with the known fields,
 * and once through the resource loader to check that the loaded values make sense together.
 */
#include "game/combat/ai/AIConfig.h"

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "tests/support/TestApp.h"

namespace {

// A misspelt field is not an error to the reader (it keeps the default), so the authored files are
// checked against the fields the bots read.
TEST(AIConfigAssetsTest, EveryBotAssetUsesOnlyKnownFieldsAndSaneRanges) {
  test::TestApp app;
  // A field added to the bots' config has to be added here as well, or the first asset that uses
  // it fails the test.
  const std::set<std::string> known = {"BaseColor",
                                       "EmissionColor",
                                       "MoveSpeed",
                                       "RotateSpeed",
                                       "TimeSpawnImmortality",
                                       "BaseWeapon",
                                       "AddSizeWeapon",
                                       "AddUltimate",
                                       "VisibilityDistance",
                                       "MinDelayAttack",
                                       "MaxDelayAttack",
                                       "MinAddBaseSizeWeapon",
                                       "MaxAddBaseSizeWeapon",
                                       "GeneratedObjects"};
  // Assets are checked by name, so a new config file is covered only once it is listed here.
  const char* names[] = {"Rookie", "Brawler", "Duelist", "Veteran", "Champion", "Warlord", "BonusRunner", "BonusCharger"};
  for (const char* name : names) {
    const std::string asset = std::string("config/ai/AIConfig_") + name;
    SCOPED_TRACE(asset);
    std::ifstream file(engine::Resources::PathOf(asset));
    // A missing file ends the whole test here, before the parser is given an unreadable stream.
    ASSERT_TRUE(file.good());
    const nlohmann::json json = nlohmann::json::parse(file);
    for (const auto& [key, value] : json.items()) EXPECT_TRUE(known.count(key)) << key;
    const auto& config = engine::Resources::Load<game::AIConfig>(asset);
    EXPECT_GT(config.VisibilityDistance(), 0);
    // Equal ends are allowed and give a fixed value instead of a range.
    EXPECT_LE(config.MinDelayAttack(), config.MaxDelayAttack());
    EXPECT_LE(config.MinAddBaseSizeWeapon(), config.MaxAddBaseSizeWeapon());
    EXPECT_FALSE(config.GeneratedObjects().empty());
  }
}

}  // namespace
