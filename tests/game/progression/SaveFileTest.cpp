// The save file's text: Base64 of compact JSON with the members in their fixed order.

#include "game/progression/save/SaveFile.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "game/progression/save/Base64.h"

namespace {

constexpr const char* NewRecordJson =
    R"({"Version":"1.0","SoundValue":1.0,"MusicValue":1.0,"Vibration":true,"PlayerData":{"adsDisabled":false,)"
    R"("tutorStart":true,"Money":0,"IdLastLevel":0,"CurrentTypeWeapon":3,"CurrentTypeSkin":0,)"
    R"("DailyQuestInfoObject":{"info":[]},"UpgradeDatas":[],"UnlockWeapons":[3],"UnlockSkins":[0]},"TypeLanguage":0})";

TEST(SaveFileTest, ANewRecordIsExactlyTheDocumentedTextAndReadsBackEqual) {
  const std::string encoded = game::SaveFile::Encode(game::GameData{});
  EXPECT_EQ(game::Base64::Decode(encoded), NewRecordJson);
  EXPECT_EQ(encoded, game::Base64::Encode(NewRecordJson));
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(game::SaveFile::Decode(encoded), game::GameData{});
}

TEST(SaveFileTest, AFullRecordKeepsEveryMemberInOrderAndReadsBackEqual) {
  game::GameData data;
  data.SoundValue = 0.7f;
  data.MusicValue = 0;
  data.TypeLanguage = game::TypeLanguageEnum::Russian;
  game::PlayerData& player = data.PlayerData;
  player.adsDisabled = true;
  player.Money = 5000000000;  // beyond 32 bits: the balance is a 64-bit number
  player.IdLastLevel = 12;
  player.CurrentTypeWeapon = game::TypeWeaponEnum::Guitar;
  player.CurrentTypeSkin = game::TypeSkinEnum::SkinMonk;
  player.DailyQuestInfoObject.info = {{game::DailyQuestType::UnlockWeapon, 1, 2, false, false},
                                      {game::DailyQuestType::GetMoney, 300, 300, true, true}};
  player.UpgradeDatas = {{game::TypeUpgradeEnum::Length, 4}, {game::TypeUpgradeEnum::Speed, 2}};
  player.UnlockWeapons = {game::TypeWeaponEnum::Axe, game::TypeWeaponEnum::Guitar};
  player.UnlockSkins = {game::TypeSkinEnum::Default, game::TypeSkinEnum::SkinMonk};

  const std::string encoded = game::SaveFile::Encode(data);
  EXPECT_EQ(game::Base64::Decode(encoded),
            R"({"Version":"1.0","SoundValue":0.7,"MusicValue":0.0,"Vibration":true,"PlayerData":{"adsDisabled":true,)"
            R"("tutorStart":true,"Money":5000000000,"IdLastLevel":12,"CurrentTypeWeapon":8,"CurrentTypeSkin":5,)"
            R"("DailyQuestInfoObject":{"info":[{"questType":6,"currCount":1,"needCount":2,"isCompleted":false,)"
            R"("isRewardClaimed":false},{"questType":2,"currCount":300,"needCount":300,"isCompleted":true,)"
            R"("isRewardClaimed":true}]},"UpgradeDatas":[{"TypeUpgrade":1,"Level":4},{"TypeUpgrade":0,"Level":2}],)"
            R"("UnlockWeapons":[3,8],"UnlockSkins":[0,5]},"TypeLanguage":1})");
  EXPECT_EQ(game::SaveFile::Decode(encoded), data);
}

TEST(SaveFileTest, MembersMissingFromTheDocumentTakeTheDefaultsOfANewRecord) {
  struct Case {
    const char* json;
    game::GameData expected;
  };
  game::GameData quiet;
  quiet.SoundValue = 0;
  game::GameData rich;
  rich.PlayerData.Money = 42;
  const Case cases[] = {
      {"{}", game::GameData{}},
      {R"({"SoundValue":0})", quiet},
      {R"({"PlayerData":{"Money":42}})", rich},
      {R"({"PlayerData":{}, "Unknown":[1]})", game::GameData{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string problem;
    const auto data = game::SaveFile::Decode(game::Base64::Encode(c.json), &problem);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(*data, c.expected);
    EXPECT_EQ(data->PlayerData.UnlockWeapons, std::vector{game::TypeWeaponEnum::Axe});
  }
}

TEST(SaveFileTest, ADamagedTextIsRefusedWithWhatIsWrong) {
  struct Case {
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"{\"Version\":\"1.0\"}", "not Base64"},
      {game::Base64::Encode("{\"Version\":") , "not JSON"},
      {game::Base64::Encode("{\"Version\":\"\xff\xfe\"}"), "not JSON"},  // not UTF-8
      {game::Base64::Encode("[1,2]"), "not a save record"},
      {game::Base64::Encode(R"({"PlayerData":{"Money":"lots"}})"), "/PlayerData/Money"},
      {game::Base64::Encode(R"({"PlayerData":null})"), "not a save record"},
      {game::Base64::Encode(R"({"PlayerData":{"UnlockWeapons":[true]}})"), "not a save record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(game::SaveFile::Decode(c.text, &problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(SaveFileTest, Base64FollowsTheStandardAlphabetAndPadding) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(game::Base64::Encode(bytes), text);
    EXPECT_EQ(game::Base64::Decode(text), bytes);
  }
  for (const char* bad : {"Zg=", "Z===", "Zg==Zm8=", "Zm9v!A==", "Zm 9", "Zm9v\nYg==", "Zm-_"}) {
    std::string problem;
    EXPECT_FALSE(game::Base64::Decode(bad, &problem)) << bad;
    EXPECT_FALSE(problem.empty()) << bad;
  }
}

// A damaged stored quest costs that quest and nothing else: the player's coins and the other
// quests load, and the log names the field at fault once.
TEST(SaveFileTest, ADamagedStoredQuestIsDroppedOrMendedWithOneWarningAndTheRestLoads) {
  using game::DailyQuestType;
  struct Case {
    const char* quest;
    std::optional<game::DailyQuestInfo> loaded;  // none: dropped
    const char* field;
  };
  const Case cases[] = {
      {R"({"questType":9,"currCount":0,"needCount":5})", std::nullopt, "info[1].questType"},
      {R"({"questType":-1,"currCount":0,"needCount":5})", std::nullopt, "info[1].questType"},
      {R"({"questType":"GetMoney","currCount":0,"needCount":5})", std::nullopt, "info[1].questType"},
      {R"({"questType":2,"currCount":0,"needCount":-4})", std::nullopt, "info[1].needCount"},
      {R"({"questType":2,"currCount":0,"needCount":0})", std::nullopt, "info[1].needCount"},
      {R"({"questType":2,"currCount":3,"needCount":99999999999})",
       game::DailyQuestInfo{DailyQuestType::GetMoney, 3, 2147483647, false, false}, "info[1].needCount"},
      {R"({"questType":2,"currCount":800,"needCount":500,"isCompleted":true})",
       game::DailyQuestInfo{DailyQuestType::GetMoney, 500, 500, true, false}, "info[1].currCount"},
      {R"({"questType":2,"currCount":-7,"needCount":500})",
       game::DailyQuestInfo{DailyQuestType::GetMoney, 0, 500, false, false}, "info[1].currCount"},
      {R"({"questType":2,"currCount":1,"needCount":5,"isRewardClaimed":"yes"})", std::nullopt,
       "info[1].isRewardClaimed"},
      {R"(17)", std::nullopt, "info[1]"},
  };
  const game::DailyQuestInfo first{DailyQuestType::KillEmpty, 2, 6, false, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    const std::string json = std::string(R"({"PlayerData":{"Money":420,"DailyQuestInfoObject":{"info":[)") +
                             R"({"questType":0,"currCount":2,"needCount":6},)" + c.quest + "]}}}";
    engine::LogCapture log;
    std::string problem;
    const std::optional<game::GameData> data = game::SaveFile::Decode(game::Base64::Encode(json), &problem);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(data->PlayerData.Money, 420);
    std::vector<game::DailyQuestInfo> expected = {first};
    if (c.loaded) expected.push_back(*c.loaded);
    EXPECT_EQ(data->PlayerData.DailyQuestInfoObject.info, expected);
    EXPECT_EQ(log.Count("Save data: PlayerData.DailyQuestInfoObject."), 1);
    EXPECT_TRUE(log.Contains(c.field));
  }
}

TEST(SaveFileTest, AStoredQuestListThatIsNoListLoadsAsNoQuests) {
  engine::LogCapture log;
  const auto data =
      game::SaveFile::Decode(game::Base64::Encode(R"({"PlayerData":{"Money":5,"DailyQuestInfoObject":{"info":3}}})"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->PlayerData.Money, 5);
  EXPECT_TRUE(data->PlayerData.DailyQuestInfoObject.info.empty());
  EXPECT_TRUE(log.Contains("DailyQuestInfoObject.info is not a list"));
}

}  // namespace
