/*
 * Tests how levels, world looks and obstacles are read from JSON into typed configs, how a bad
 * field is reported, and how a drop count is drawn. The fixture points the shared Resources root
 * at a folder in the test app's data directory, where a test writes small assets and then loads
 * them by name. Root and cache outlive a single test, so both are reset on the way in and on the
 * way out. The last two tests work without the fixture: one builds a rule straight from JSON, the
 * other loads the game's real assets and so needs the root to be back on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "game/arena/config/LevelConfig.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/combat/GenerateObjInfo.h"
#include "game/content/Assets.h"
#include "tests/support/TestApp.h"

namespace {

using game::TypeLevelEnum;
using game::TypeObject;

// An asset root of its own, with one bot configuration and one world look to refer to.
class LevelAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder lies under the app's data directory, so the game's own assets are not overwritten
    // by the files written here.
    root = app.DataDir() / "assets";
    std::filesystem::create_directories(root / "config");
    engine::Resources::SetRoot(root);
    // Assets are cached by name, so one read under the previous root could otherwise answer for a
    // file of the same name here.
    engine::Resources::ClearCache();
    // An empty object is enough, as the levels only need an asset of this name to exist for their
    // references to resolve.
    Write("config/Bot", "{}");
    Write("config/Look", R"({"_platform": "Island", "_baseRadiusPlatform": 8})");
  }
  void TearDown() override {
    // Drops what was read from the test folder before the root goes back, so that later tests read
    // the game's files.
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before any Load that follows. Asset names go without the extension, which is added here.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / (name + ".json")) << text; }

  // Every look dressed by config/Look, with `extra` as the first entry's other fields.
  static std::string Worlds(const std::string& firstLook = "Loc1") {
    std::string entries;
    for (const char* look : {"Loc2", "Loc3", "Loc4", "Loc5"}) {
      // The first entry already covers this look. With "Loc2" first, the result holds Loc2 to Loc5
      // and no Loc1, which is how the error case for an absent look is made.
      if (look == firstLook) continue;
      // Each entry brings its own leading comma, because it always follows the first one.
      entries += std::string(R"(,{"_typeLevel": ")") + look + R"(", "_objectsLocationConfig": "config/Look"})";
    }
    return R"({"_worldsData": [{"_typeLevel": ")" + firstLook + R"(", "_objectsLocationConfig": "config/Look"})" + entries + "]}";
  }

  test::TestApp app;
  std::filesystem::path root;
};

TEST_F(LevelAssetsTest, MissingFieldsKeepTheDefaultsAndEnumsReadByNameOrNumber) {
  // Enums are given both ways: _typeLevel 3 must read as Loc4, since the looks count from zero,
  // and the obstacles use the name Object_3 and the number 20, which must read as Bomb. Radius,
  // reward, the second obstacle count and the ring's spawn radius and wait are left out to show
  // their defaults.
  Write("config/LevelConfig", R"({"_levelInforationData": [{
      "_typeLevel": 3,
      "_levelData": [{"_aiConfigs": ["config/Bot", "config/Bot"],
                      "_obstaclesData": [{"_typeObject": "Object_3", "_obstacleCount": 4}, {"_typeObject": 20}]}],
      "_levelBonusData": {"_aiData": [{"_aiConfig": "config/Bot", "_countAi": 4}]}}]})");
  const auto& config = engine::Resources::Load<game::LevelConfig>("config/LevelConfig");
  const game::LevelInforationData& location = config.LevelInforationData().at(0);
  EXPECT_EQ(location.TypeLevel(), TypeLevelEnum::Loc4);
  const game::LevelData& level = location.LevelData().at(0);
  EXPECT_FLOAT_EQ(level.Radius(), 10);
  EXPECT_EQ(level.Reward(), 0);
  // The same bot configuration listed twice counts as two bots, so kills follow the length of the
  // list and not the distinct names.
  EXPECT_EQ(level.KillsToWin(), 2);
  EXPECT_EQ(level.ObstaclesData().at(0).TypeObject(), TypeObject::Object_3);
  EXPECT_EQ(level.ObstaclesData().at(0).ObstacleCount(), 4);
  EXPECT_EQ(level.ObstaclesData().at(1).TypeObject(), TypeObject::Bomb);
  EXPECT_EQ(level.ObstaclesData().at(1).ObstacleCount(), 0);
  const game::BonusesAiData& ring = location.LevelBonusData().AiData().at(0);
  EXPECT_EQ(ring.AiConfig(), "config/Bot");
  EXPECT_EQ(ring.RadiusSpawn(), 0);
  EXPECT_FLOAT_EQ(ring.WaitStart(), 0);
  EXPECT_FLOAT_EQ(location.LevelBonusData().Radius(), 10);
}

TEST_F(LevelAssetsTest, WorldLooksResolveTheirAssets) {
  // Two entries of the same kind, so the lookup has to settle on the first; there is no Bomb
  // entry, so that lookup must give null.
  Write("config/Obstacles", R"({"_obstaclesInfo": [{"_typeObject": "Money", "_objectObstacle": "Coin"},
                                                    {"_typeObject": "Money", "_objectObstacle": "OtherCoin"}]})");
  Write("config/WorldConfig", Worlds());
  const auto& world = engine::Resources::Load<game::WorldConfig>("config/WorldConfig");
  const game::WorldData* data = world.GetDataWorld(TypeLevelEnum::Loc3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->TypeLevel(), TypeLevelEnum::Loc3);
  // Compares addresses, not contents: the world entry must point at the very object the cache
  // hands out for that name.
  EXPECT_EQ(data->ObjectLocationConfig(), &engine::Resources::Load<game::ObjectsLocationConfig>("config/Look"));
  EXPECT_FLOAT_EQ(data->ObjectLocationConfig()->BaseRadiusPlatform(), 8);

  const auto& objects = engine::Resources::Load<game::ObjectsConfig>("config/Obstacles");
  const game::ObstacleInfo* coin = game::FindObstacleInfo(objects.ObstaclesInfo(), TypeObject::Money);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->ObjectObstacle(), "Coin") << "the first of the kind";
  EXPECT_EQ(game::FindObstacleInfo(objects.ObstaclesInfo(), TypeObject::Bomb), nullptr);
}

TEST_F(LevelAssetsTest, BrokenFieldsNameTheFileAndTheField) {
  struct Case {
    std::string level;  // config/LevelConfig
    std::string world;  // config/WorldConfig
    std::string look;   // config/Look
    std::string expected;
  };
  // An empty list of locations loads without error, which lets the cases about the world and its
  // look get past the first Load.
  const std::string goodLevel = R"({"_levelInforationData": []})";
  const std::string goodLook = R"({"_platform": "Island", "_baseRadiusPlatform": 8})";
  const Case cases[] = {
      {R"({"_levelInforationData": [{"_levelData": [{"_radius": "big"}]}]})", Worlds(), goodLook,
       "LevelConfig.json: field /_levelInforationData/0/_levelData/0/_radius: type must be number"},
      {R"({"_levelInforationData": [{"_typeLevel": "Loc9"}]})", Worlds(), goodLook,
       "LevelConfig.json: field /_levelInforationData/0/_typeLevel: not a TypeLevelEnum: \"Loc9\""},
      {R"({"_levelInforationData": [{"_levelData": [{"_obstaclesData": [{"_typeObject": 11}]}]}]})", Worlds(), goodLook,
       "field /_levelInforationData/0/_levelData/0/_obstaclesData/0/_typeObject: not a TypeObject: 11"},
      {R"({"_levelInforationData": [{"_levelData": [{"_aiConfigs": ["config/Bot", "config/Gone"]}]}]})", Worlds(), goodLook,
       "field /_levelInforationData/0/_levelData/0/_aiConfigs/1: no asset named \"config/Gone\""},
      {R"({"_levelInforationData": [{"_levelBonusData": {"_aiData": [{"_aiConfig": "config/Gone"}]}}]})", Worlds(), goodLook,
       "field /_levelInforationData/0/_levelBonusData/_aiData/0/_aiConfig: no asset named"},
      {goodLevel, Worlds("Loc2"), goodLook, "WorldConfig.json: field /_worldsData: no entry for Loc1"},
      {goodLevel, R"({"_worldsData": [{"_typeLevel": "Loc1"}]})", goodLook,
       "WorldConfig.json: field /_worldsData/0: needs an _objectsLocationConfig"},
      {goodLevel, Worlds(), R"({"_baseRadiusPlatform": 0})", "Look.json: field /_baseRadiusPlatform: must be above 0"},
      {goodLevel, Worlds(), R"({"_palette": {"_fog": "grey"}})", "Look.json: field /_palette/_fog: colour must be"},
  };
  // Each case breaks a single file. LevelConfig is loaded first, so a bad level throws before the
  // world is read, while a bad look surfaces through the WorldConfig entries that refer to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Without this, a good Look cached by an earlier case could stand in for the broken one just
    // written, and no error would come.
    engine::Resources::ClearCache();
    // All three files are rewritten every time, so that nothing broken is left over from the case
    // before.
    Write("config/LevelConfig", c.level);
    Write("config/WorldConfig", c.world);
    Write("config/Look", c.look);
    try {
      engine::Resources::Load<game::LevelConfig>("config/LevelConfig");
      engine::Resources::Load<game::WorldConfig>("config/WorldConfig");
      // Reached only when both loads succeed, which is a failure for every case in the table.
      ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& error) {
      // Looks for a fragment, so the message may carry more around it, such as the folder that
      // differs from run to run.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

TEST(GenerateObjInfoTest, DrawIncludesBothBounds) {
  test::TestApp app;
  struct Case {
    int min;
    int max;
  };
  // The last case has its maximum below its minimum. The minimum wins: top becomes max(4, 1) = 4,
  // so every draw must be exactly 4.
  for (const Case c : {Case{1, 3}, Case{2, 2}, Case{0, 1}, Case{4, 1}}) {
    const auto rule =
        nlohmann::json{{"_minCount", c.min}, {"_maxCount", c.max}, {"_typeObject", "Money"}}.get<game::GenerateObjInfo>();
    EXPECT_EQ(rule.TypeObject(), TypeObject::Money);
    const int top = std::max(c.min, c.max);
    bool sawMin = false;
    bool sawTop = false;
    // Enough draws that, over at most three fairly likely values, missing one of the bounds by
    // chance is practically impossible.
    for (int draw = 0; draw < 400; ++draw) {
      const int count = rule.DrawCount();
      ASSERT_GE(count, c.min);
      ASSERT_LE(count, top);
      sawMin |= count == c.min;
      sawTop |= count == top;
    }
    EXPECT_TRUE(sawMin && sawTop) << c.min << ".." << c.max;
  }
}

// The game's own assets load, and keep the shape the levels were designed around.
TEST(GameLevelAssetsTest, AuthoredLevelsLoadAndGrow) {
  test::TestApp app;
  // Forces the files to be read again instead of trusting objects an earlier test may have loaded.
  engine::Resources::ClearCache();
  game::DeclareAssets();
  ASSERT_NO_THROW(engine::Resources::LoadDeclared());
  const auto& levels = engine::Resources::Load<game::LevelConfig>(game::LevelConfig::AssetName);
  const auto& world = engine::Resources::Load<game::WorldConfig>(game::WorldConfig::AssetName);
  // Fatal on purpose, as the code below indexes the first location.
  ASSERT_GE(levels.LevelInforationData().size(), 3u);
  // Both values carry over from one location to the next and are not reset, so the first level of
  // a location is also held against the last one of the location before it.
  float radius = 0;
  int bots = 0;
  for (const game::LevelInforationData& location : levels.LevelInforationData()) {
    EXPECT_GE(location.LevelData().size(), 4u);
    EXPECT_LE(location.LevelData().size(), 6u);
    EXPECT_GT(location.LevelBonusData().KillsToWin(), 0);
    for (const game::BonusesAiData& ring : location.LevelBonusData().AiData()) {
      // The ring must stay more than one unit inside the rim: on an island of radius 10 a ring at
      // 8 passes and one at 9 does not.
      EXPECT_LT(static_cast<float>(ring.RadiusSpawn()), location.LevelBonusData().Radius() - 1) << "ring on the island";
    }
    for (const game::LevelData& level : location.LevelData()) {
      EXPECT_GE(level.Radius(), radius) << "islands only grow";
      EXPECT_GE(level.KillsToWin(), bots) << "bots only multiply";
      radius = level.Radius();
      bots = level.KillsToWin();
    }
  }
  // The checks in the loop also accept levels that stay equal, so this one demands that the last
  // level has more bots than the first.
  EXPECT_GT(bots, levels.LevelInforationData()[0].LevelData()[0].KillsToWin());
  for (int look = 0; look < game::LevelLookCount; ++look) {
    // The cast relies on the looks being numbered from zero without gaps up to LevelLookCount.
    const game::WorldData* data = world.GetDataWorld(static_cast<TypeLevelEnum>(look));
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->ObjectLocationConfig()->Platform().empty());
  }
}

}  // namespace
