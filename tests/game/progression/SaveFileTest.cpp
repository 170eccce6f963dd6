// The save file's text: Base64 of compact JSON with the members in their fixed order.

#include "game/progression/save/SaveFile.h"

#include <gtest/gtest.h>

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

}  // namespace
