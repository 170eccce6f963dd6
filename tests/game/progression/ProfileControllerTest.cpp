/*
 * Checks that a fighter's index leads to a name and a flag of the same config entry, that index 0
 * stays the player and that a new level brings another order. The fixture puts a controller into a
 * scene and loads the game's config; tests that ask for fighters call Init first, which shuffles
 * the order. NameEntry and CountryEntry turn the answers back into config positions, so that both
 * can be compared as numbers. The last test needs no controller: it loads broken profiles and
 * expects errors that name the field.
 */
#include "game/progression/profile/ProfileController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/profile/ProfileConfig.h"
#include "tests/support/TestApp.h"

namespace {

// The game's own profile asset (25 countries) and a controller in a scene.
class ProfileControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("profiles", [this](engine::Scene& scene) {
      controller = scene.CreateObject("ProfileController")->AddComponent<game::ProfileController>();
    });
    config = &engine::Resources::Load<game::ProfileConfig>(game::ProfileConfig::AssetName);
    // The index arithmetic below is written for 25 entries. With another number this stops each
    // test before its body, instead of letting its numbers fail one by one.
    ASSERT_EQ(config->CountyInfos().size(), 25u);
  }

  // The config entry a fighter was given, read back from its name and from its flag.
  int NameEntry(int index) const {
    // The first entry with the same shown text wins, so this is only reliable while no two names
    // read alike, which a test further down makes sure of.
    const std::string name = controller->GetRandomName(index);
    for (size_t p = 0; p < config->NameStrings().size(); ++p) {
      if (Text(config->NameStrings()[p]) == name) return static_cast<int>(p);
    }
    return -1;
  }
  static std::string Text(const std::string& key) { return game::DLocalizationManager::Instance().GetLocalText(key); }
  int CountryEntry(int index) const {
    // Flags are compared by address, so two that look the same are still told apart. This relies
    // on the controller returning the config's own sprite, not a copy.
    const game::FlagSprite* flag = &controller->GetRandomCountry(index);
    for (size_t p = 0; p < config->CountyInfos().size(); ++p) {
      if (&config->CountyInfos()[p].CountySprite() == flag) return static_cast<int>(p);
    }
    return -1;
  }

  test::TestApp app;
  game::ProfileController* controller = nullptr;
  const game::ProfileConfig* config = nullptr;
};

TEST_F(ProfileControllerTest, IndexZeroIsAlwaysThePlayer) {
  const std::string playerName = Text("name_player");
  // If the key had no text, the comparison below could pass with two empty strings.
  ASSERT_FALSE(playerName.empty());
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    controller->Init(config);
    EXPECT_EQ(controller->GetRandomName(0), playerName);
    EXPECT_EQ(&controller->GetRandomCountry(0), &config->PlayerCountry()->CountySprite());
  }
}

TEST_F(ProfileControllerTest, IndicesFoldOntoTheShuffledOrder) {
  engine::Random::Seed(7);
  controller->Init(config);
  std::set<int> rivals;
  for (int index = 1; index < 25; ++index) rivals.insert(CountryEntry(index));
  EXPECT_EQ(rivals.size(), 24u) << "indices 1 to 24 are 24 different rivals";
  EXPECT_EQ(rivals.count(-1), 0u);

  struct Case {
    int index;
    int sameAs;
  };
  // From 25 on an index is divided by 25; from 25 × 25 on the quotient wraps round the order.
  const Case cases[] = {{25, 1}, {49, 1}, {50, 2}, {624, 24}, {650, 1}, {1300, 2}, {1'000'025, 1}, {-3, 625}};
  // Traced: 49 / 25 is 1 and 624 / 25 is 24. 650 / 25 is 26, which wraps to 1, and 1300 / 25 is
  // 52, which wraps to 2. 625 / 25 is 25 and wraps to 0, the place that a negative index gets too.
  for (const Case& c : cases) {
    EXPECT_EQ(CountryEntry(c.index), CountryEntry(c.sameAs)) << c.index << " and " << c.sameAs;
  }
  const int wrapped = CountryEntry(625);
  EXPECT_NE(wrapped, -1);
  EXPECT_EQ(rivals.count(wrapped), 0u) << "625 takes the one entry that indices 1 to 24 leave";
}

TEST_F(ProfileControllerTest, NameAndFlagStayPairedAcrossReshuffles) {
  engine::Random::Seed(3);
  bool reshuffled = false;
  controller->Init(config);
  int before = CountryEntry(1);
  for (int level = 0; level < 10; ++level) {
    controller->Init(config);
    // One shuffle may leave the first rival where it was, so a single change within the ten levels
    // is enough.
    reshuffled |= CountryEntry(1) != before;
    before = CountryEntry(1);
    // The indices cover each way to a place in the order: 1, 5 and 24 directly, 25 and 77 by
    // division, 625 and 700 by division and wrapping.
    for (int index : {1, 5, 24, 25, 77, 625, 700}) {
      EXPECT_EQ(NameEntry(index), CountryEntry(index)) << "index " << index << " after reshuffle " << level;
      // Asking twice shows that the lookup itself draws nothing at random.
      EXPECT_EQ(CountryEntry(index), CountryEntry(index)) << "same index, same rival within a level";
    }
  }
  EXPECT_TRUE(reshuffled) << "a new level shows another order";
}

// Rival names are dictionary keys: every one that can be shown has a text, and no two rivals
// read the same.
TEST_F(ProfileControllerTest, EveryRivalNameIsADistinctDictionaryText) {
  std::set<std::string> names;
  for (const std::string& key : config->NameStrings()) {
    const std::string name = Text(key);
    EXPECT_FALSE(name.empty()) << key;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), config->NameStrings().size());
}

// The player's name is the dictionary's, so only the rivals go blank.
TEST_F(ProfileControllerTest, WithoutAConfigRivalsAreBlankAndNobodyHasAFlag) {
  controller->Init(nullptr);
  EXPECT_EQ(controller->GetRandomName(0), Text("name_player"));
  // The index 30 would be divided with the full config, so an empty order is tried on that path
  // too. The returned flag is still a valid object, just without bands.
  for (int index : {0, 1, 30}) {
    if (index != 0) {
      EXPECT_EQ(controller->GetRandomName(index), "");
    }
    EXPECT_TRUE(controller->GetRandomCountry(index).Bands().empty());
  }
}

TEST(ProfileConfigTest, BrokenProfilesStopTheLoad) {
  test::TestApp app;
  // The broken files go into an asset folder of the test's own, so the real profile is not
  // touched.
  const auto root = app.DataDir() / "assets";
  std::filesystem::create_directories(root / "config");
  engine::Resources::SetRoot(root);
  struct Case {
    std::string text;
    std::string expected;
  };
  // This part is valid, so a case that uses it can fail only for the entry, the name count or the
  // country it is about.
  const std::string flag = R"("_countySprite": {"_bands": ["#ffffff", "#ff0000"]})";
  const Case cases[] = {
      {R"({"_nameStrings": ["a"], "_countyInfos": [{"_typeCountry": "country2", )" + flag + "}]}",
       "Profile.json: field /_countyInfos: needs a country1 entry"},
      {R"({"_nameStrings": ["a"], "_countyInfos": [{"_typeCountry": 0, )" + flag + R"(}, {"_typeCountry": 1, )" + flag + "}]}",
       "Profile.json: field /_nameStrings: needs at least as many names as there are countries (2)"},
      {R"({"_nameStrings": ["a"], "_countyInfos": [{"_typeCountry": "country26", )" + flag + "}]}",
       "field /_countyInfos/0/_typeCountry: not a TypeCountryEnum"},
      {R"({"_nameStrings": ["a"], "_countyInfos": [{"_typeCountry": 0}]})",
       "field /_countyInfos/0: needs a _countySprite with at least one band"},
      {R"({"_nameStrings": ["a"], "_countyInfos": [{"_typeCountry": 0, "_countySprite": {"_bands": ["#ffffff"],
           "_layout": "diagonal"}}]})",
       "field /_countyInfos/0/_countySprite/_layout: must be \"horizontal\" or \"vertical\""},
  };
  for (const Case& c : cases) {
    // All cases share one path, so a result kept from an earlier load must not answer for the new
    // text.
    engine::Resources::ClearCache();
    std::ofstream(root / "config/Profile.json") << c.text;
    try {
      engine::Resources::Load<game::ProfileConfig>("config/Profile");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const engine::AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
  // Root and cache belong to the whole process. Left as they are, later tests would look for their
  // assets in this test's folder.
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
}

}  // namespace
