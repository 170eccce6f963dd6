// The save file's text: Base64 of compact JSON with the members in their fixed order.

#include "game/progression/save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/progression/save/Base64.h"

namespace {

// The pieces are joined into one string with no space between them, as the comparison is exact.
// Enums are stored as their numbers, so renumbering one changes the meaning of existing saves, and
// whole floats keep their ".0".
constexpr const char* NewRecordJson =
    R"({"Version":"1.0","SoundValue":1.0,"MusicValue":1.0,"Vibration":true,"PlayerData":{"adsDisabled":false,)"
    R"("tutorStart":true,"Money":0,"IdLastLevel":0,"CurrentTypeWeapon":3,"CurrentTypeSkin":0,)"
    R"("DailyQuestInfoObject":{"info":[]},"UpgradeDatas":[],"UnlockWeapons":[3],"UnlockSkins":[0]},"TypeLanguage":0})";

TEST(SaveFileTest, ANewRecordIsExactlyTheDocumentedTextAndReadsBackEqual) {
  const std::string encoded = game::SaveFile::Encode(game::GameData{});
  // Decode returns an optional, and an empty one is unequal to any text, so a failed decode fails
  // this check without a separate test for it.
  EXPECT_EQ(game::Base64::Decode(encoded), NewRecordJson);
  EXPECT_EQ(encoded, game::Base64::Encode(NewRecordJson));
  // The text must stay on one line, because the Base64 reader refuses a line break inside it.
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(game::SaveFile::Decode(encoded), game::GameData{});
}

TEST(SaveFileTest, AFullRecordKeepsEveryMemberInOrderAndReadsBackEqual) {
  game::GameData data;
  // 0.7f widened to double is 0.699999988..., so the writer has to use the shortest form that
  // still reads back as the same float to give the 0.7 expected below.
  data.SoundValue = 0.7f;
  data.MusicValue = 0;
  data.TypeLanguage = game::TypeLanguageEnum::Russian;
  game::PlayerData& player = data.PlayerData;
  player.adsDisabled = true;
  player.Money = game::PlayerData::MoneyBound - 1;  // the largest balance the game keeps
  player.IdLastLevel = 12;
  player.CurrentTypeWeapon = game::TypeWeaponEnum::Guitar;
  player.CurrentTypeSkin = game::TypeSkinEnum::SkinMonk;
  player.DailyQuestInfoObject.info = {{game::DailyQuestType::UnlockWeapon, 1, 2, false, false},
                                      {game::DailyQuestType::GetMoney, 300, 300, true, true}};
  // Length has the number 1 and Speed 0, so this order shows that the list is written as it stands
  // and not sorted by type.
  player.UpgradeDatas = {{game::TypeUpgradeEnum::Length, 4}, {game::TypeUpgradeEnum::Speed, 2}};
  player.UnlockWeapons = {game::TypeWeaponEnum::Axe, game::TypeWeaponEnum::Guitar};
  player.UnlockSkins = {game::TypeSkinEnum::Default, game::TypeSkinEnum::SkinMonk};

  const std::string encoded = game::SaveFile::Encode(data);
  EXPECT_EQ(game::Base64::Decode(encoded),
            R"({"Version":"1.0","SoundValue":0.7,"MusicValue":0.0,"Vibration":true,"PlayerData":{"adsDisabled":true,)"
            R"("tutorStart":true,"Money":2147483646,"IdLastLevel":12,"CurrentTypeWeapon":8,"CurrentTypeSkin":5,)"
            R"("DailyQuestInfoObject":{"info":[{"questType":6,"currCount":1,"needCount":2,"isCompleted":false,)"
            R"("isRewardClaimed":false},{"questType":2,"currCount":300,"needCount":300,"isCompleted":true,)"
            R"("isRewardClaimed":true}]},"UpgradeDatas":[{"TypeUpgrade":1,"Level":4},{"TypeUpgrade":0,"Level":2}],)"
            R"("UnlockWeapons":[3,8],"UnlockSkins":[0,5]},"TypeLanguage":1})");
  EXPECT_EQ(game::SaveFile::Decode(encoded), data);
}

// Defaults are filled in at both levels: a member can be absent from the outer object or from
// PlayerData, and its neighbours still keep their stored values. Members the reader does not know
// are ignored.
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
    // An absent weapon list becomes the new player's list with the Axe in it, not an empty one.
    EXPECT_EQ(data->PlayerData.UnlockWeapons, std::vector{game::TypeWeaponEnum::Axe});
  }
}

// Decoding has three stages, and the message tells which one failed. Plain JSON already fails as
// Base64, a cut-off or non-UTF-8 document fails as JSON, and an array or a bare string is valid
// JSON but not the object a record needs.
TEST(SaveFileTest, ADamagedTextIsRefusedWithWhatIsWrong) {
  struct Case {
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"{\"Version\":\"1.0\"}", "not Base64"},
      {game::Base64::Encode("{\"Version\":"), "not JSON"},
      {game::Base64::Encode("{\"Version\":\"\xff\xfe\"}"), "not JSON"},  // not UTF-8
      {game::Base64::Encode("[1,2]"), "not a save record"},
      {game::Base64::Encode("\"PlayerData\""), "not a save record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(game::SaveFile::Decode(c.text, &problem));
    // The problem is searched for as a part of the message, so the message may carry more detail
    // around it.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

// A readable record is never thrown away for one bad member: the member is replaced (a number
// out of range by its nearest bound, anything else by the default), named in one warning, and
// what is written afterwards reads back unchanged.
TEST(SaveFileTest, ABadMemberIsReplacedWithOneWarningAndTheRestOfTheRecordIsKept) {
  using game::GameData;
  // The two bounds are used differently: MoneyBound itself is out of range, so the most money kept
  // is one less, while LastLevelBound is itself the highest level kept.
  constexpr int64_t MostMoney = game::PlayerData::MoneyBound - 1;
  constexpr int32_t LastLevel = game::PlayerData::LastLevelBound;
  using Upgrades = std::vector<game::UpgradeData>;
  // Level 1 is the lowest level kept. A missing level also becomes 1 and a missing type becomes
  // Speed, and neither of these gives a warning, because absence is not damage.
  const game::UpgradeData speedAtOne(game::TypeUpgradeEnum::Speed, 1);
  const game::UpgradeData lengthAtOne(game::TypeUpgradeEnum::Length, 1);
  struct Case {
    std::string json;
    // Looks at the members the case is about, so a case need not spell out a whole record.
    std::function<bool(const GameData&)> holds;
    const char* field;  // named by the one warning; null when nothing is replaced
  };
  // Builds a list of 100001 zeros. All but the first are duplicates, and they must shrink to one
  // skin and one warning for the list, not one for each dropped entry.
  const std::string manySkins = [] {
    std::string list = "[0";
    for (int i = 0; i < 100000; ++i) list += ",0";
    return list + "]";
  }();
  // The money cases cover the forms a JSON number can take: the smallest and largest signed 64-bit
  // values, the largest unsigned one, and floating values that fit no 64-bit integer, where a
  // plain cast would be undefined. 2.5 is not whole, so it takes the default 0 and is not rounded.
  // Volumes are held between 0 and 1: 1e39 is beyond the range of a float and becomes 1, -1e39
  // becomes 0, and null takes the default 1.
  const Case cases[] = {
      {R"({"PlayerData":{"Money":"lots","IdLastLevel":7}})",
       [](const GameData& d) { return d.PlayerData.Money == 0 && d.PlayerData.IdLastLevel == 7; }, "/PlayerData/Money"},
      {R"({"PlayerData":null,"SoundValue":0})",
       [](const GameData& d) { return d.PlayerData == game::PlayerData{} && d.SoundValue == 0; }, "/PlayerData"},
      {R"({"PlayerData":{"Money":-9223372036854775808}})", [](const GameData& d) { return d.PlayerData.Money == 0; },
       "/PlayerData/Money"},
      {R"({"PlayerData":{"Money":1e300}})", [&](const GameData& d) { return d.PlayerData.Money == MostMoney; },
       "/PlayerData/Money"},
      {R"({"PlayerData":{"Money":1e26}})", [&](const GameData& d) { return d.PlayerData.Money == MostMoney; },
       "/PlayerData/Money"},
      {R"({"PlayerData":{"Money":9223372036854775807}})", [&](const GameData& d) { return d.PlayerData.Money == MostMoney; },
       "/PlayerData/Money"},
      {R"({"PlayerData":{"Money":18446744073709551615}})", [&](const GameData& d) { return d.PlayerData.Money == MostMoney; },
       "/PlayerData/Money"},
      {R"({"PlayerData":{"Money":2.5}})", [](const GameData& d) { return d.PlayerData.Money == 0; }, "/PlayerData/Money"},
      {R"({"PlayerData":{"IdLastLevel":2147483647}})", [&](const GameData& d) { return d.PlayerData.IdLastLevel == LastLevel; },
       "/PlayerData/IdLastLevel"},
      {R"({"PlayerData":{"IdLastLevel":1e20}})", [&](const GameData& d) { return d.PlayerData.IdLastLevel == LastLevel; },
       "/PlayerData/IdLastLevel"},
      {R"({"PlayerData":{"IdLastLevel":-1}})", [](const GameData& d) { return d.PlayerData.IdLastLevel == 0; },
       "/PlayerData/IdLastLevel"},
      {R"({"SoundValue":1e39})", [](const GameData& d) { return d.SoundValue == 1; }, "/SoundValue"},
      {R"({"MusicValue":-1e39})", [](const GameData& d) { return d.MusicValue == 0; }, "/MusicValue"},
      {R"({"MusicValue":null})", [](const GameData& d) { return d.MusicValue == 1; }, "/MusicValue"},
      {R"({"TypeLanguage":7})", [](const GameData& d) { return d.TypeLanguage == game::TypeLanguageEnum::English; },
       "/TypeLanguage"},
      {R"({"PlayerData":{"CurrentTypeWeapon":9999,"UnlockWeapons":[3,8]}})",
       [](const GameData& d) {
         // The unknown weapon falls back to the Axe without touching the valid list of unlocked
         // weapons beside it.
         return d.PlayerData.CurrentTypeWeapon == game::TypeWeaponEnum::Axe &&
                d.PlayerData.UnlockWeapons == std::vector{game::TypeWeaponEnum::Axe, game::TypeWeaponEnum::Guitar};
       },
       "/PlayerData/CurrentTypeWeapon"},
      {R"({"PlayerData":{"CurrentTypeWeapon":100}})",
       [](const GameData& d) { return d.PlayerData.CurrentTypeWeapon == game::TypeWeaponEnum::Axe; },
       "/PlayerData/CurrentTypeWeapon"},
      {R"({"PlayerData":{"CurrentTypeSkin":9999}})",
       [](const GameData& d) { return d.PlayerData.CurrentTypeSkin == game::TypeSkinEnum::Default; },
       "/PlayerData/CurrentTypeSkin"},
      // Upgrade levels below 1 would read the price table before its first step.
      {R"({"PlayerData":{"UpgradeDatas":[{"TypeUpgrade":1,"Level":-1000000}]}})",
       [&](const GameData& d) { return d.PlayerData.UpgradeDatas == Upgrades{lengthAtOne}; }, "/PlayerData/UpgradeDatas/0/Level"},
      {R"({"PlayerData":{"UpgradeDatas":[{"TypeUpgrade":0,"Level":0}]}})",
       [&](const GameData& d) { return d.PlayerData.UpgradeDatas == Upgrades{speedAtOne}; }, "/PlayerData/UpgradeDatas/0/Level"},
      {R"({"PlayerData":{"UpgradeDatas":[{"TypeUpgrade":0,"Level":-2147483648}]}})",
       [&](const GameData& d) { return d.PlayerData.UpgradeDatas == Upgrades{speedAtOne}; }, "/PlayerData/UpgradeDatas/0/Level"},
      {R"({"PlayerData":{"UpgradeDatas":[{"TypeUpgrade":1}]}})",
       [&](const GameData& d) { return d.PlayerData.UpgradeDatas == Upgrades{lengthAtOne}; }, nullptr},
      {R"({"PlayerData":{"UpgradeDatas":[{}]}})",
       [&](const GameData& d) { return d.PlayerData.UpgradeDatas == Upgrades{speedAtOne}; }, nullptr},
      {R"({"PlayerData":{"UpgradeDatas":[{"TypeUpgrade":0,"Level":3},{"TypeUpgrade":0,"Level":5},7,)"
       R"({"TypeUpgrade":42,"Level":2},{"TypeUpgrade":1,"Level":2}]}})",
       [](const GameData& d) {
         // The first entry of a type wins, so Speed stays at 3 and the later 5 is dropped. The
         // bare 7 and the unknown type 42 go too, and the list is named once for all three.
         return d.PlayerData.UpgradeDatas == Upgrades{{game::TypeUpgradeEnum::Speed, 3}, {game::TypeUpgradeEnum::Length, 2}};
       },
       "/PlayerData/UpgradeDatas"},
      {R"({"PlayerData":{"UnlockWeapons":[true,3,3,8,9999,-1,1e3]}})",
       [](const GameData& d) {
         // Of the seven entries 3 and 8 are left: true is not a number, the second 3 is a
         // duplicate, and 9999, -1 and 1e3 (1000) match no weapon.
         return d.PlayerData.UnlockWeapons == std::vector{game::TypeWeaponEnum::Axe, game::TypeWeaponEnum::Guitar};
       },
       "/PlayerData/UnlockWeapons"},
      {R"({"PlayerData":{"UnlockSkins":)" + manySkins + "}}",
       [](const GameData& d) { return d.PlayerData.UnlockSkins == std::vector{game::TypeSkinEnum::Default}; },
       "/PlayerData/UnlockSkins"},
      {R"({"PlayerData":{"UnlockSkins":{"0":0}}})",
       [](const GameData& d) { return d.PlayerData.UnlockSkins == std::vector{game::TypeSkinEnum::Default}; },
       "/PlayerData/UnlockSkins"},
      {R"({"PlayerData":{"DailyQuestInfoObject":{"info":[{"questType":99,"needCount":1},{"questType":2,"currCount":-5,"needCount":10}]}}})",
       [](const GameData& d) {
         // Type 99 drops the first quest, so the second moves up to index 0, with its count of -5
         // raised to 0. That second mend is also a fault, which is why the loop below counts the
         // warnings for the named field and not all warnings.
         const auto& quests = d.PlayerData.DailyQuestInfoObject.info;
         return quests.size() == 1 && quests[0].questType == game::DailyQuestType::GetMoney && quests[0].currCount == 0 &&
                quests[0].needCount == 10;
       },
       "/PlayerData/DailyQuestInfoObject/info/0/questType"},
  };
  for (const Case& c : cases) {
    // The trace is cut to 120 characters because the skin case is over 200000 characters long.
    SCOPED_TRACE(c.json.substr(0, 120));
    std::string problem;
    std::vector<std::string> warnings;
    const auto data = game::SaveFile::Decode(game::Base64::Encode(c.json), &problem, &warnings);
    // This has to stop the test, since the checks after it dereference data.
    ASSERT_TRUE(data) << problem;
    EXPECT_TRUE(c.holds(*data));
    if (c.field) {
      // The colon ends the path, so a search for /PlayerData does not also count a warning about
      // /PlayerData/Money.
      const std::string named = std::string("field ") + c.field + ":";
      EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                              [&](const std::string& warning) { return warning.find(named) != std::string::npos; }),
                1)
          << ::testing::PrintToString(warnings);
    } else {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
    // Mending must settle in one pass: the mended record is written and read again, and it has to
    // come back equal with no warnings. A default or bound that the reader itself would reject
    // fails here.
    std::vector<std::string> again;
    EXPECT_EQ(game::SaveFile::Decode(game::SaveFile::Encode(*data), nullptr, &again), data) << "written as it reads";
    EXPECT_TRUE(again.empty());
  }
}

TEST(SaveFileTest, Base64FollowsTheStandardAlphabetAndPadding) {
  // One byte gives two characters and two pads, two bytes give three and one pad, and three bytes
  // give four with none. The last row yields the values 62, 63, 62, 63, which covers the two
  // symbols that differ in the URL form of the alphabet.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(game::Base64::Encode(bytes), text);
    EXPECT_EQ(game::Base64::Decode(text), bytes);
  }
  // In turn these are a length that is not a multiple of four, too much padding, padding before
  // the end, a character outside the alphabet, a space, a line break and the URL alphabet.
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
  // A quest is dropped when its type is unknown, its target is below 1, a flag has the wrong kind
  // of value, or it is not an object. Numbers that are merely too large or too small are mended: a
  // target of 99999999999 becomes 2147483647, and progress is held between 0 and the target, so
  // 800 of 500 becomes 500 and -7 becomes 0.
  const Case cases[] = {
      {R"({"questType":9,"currCount":0,"needCount":5})", std::nullopt, "/PlayerData/DailyQuestInfoObject/info/1/questType"},
      {R"({"questType":-1,"currCount":0,"needCount":5})", std::nullopt, "/PlayerData/DailyQuestInfoObject/info/1/questType"},
      {R"({"questType":"GetMoney","currCount":0,"needCount":5})", std::nullopt,
       "/PlayerData/DailyQuestInfoObject/info/1/questType"},
      {R"({"questType":2,"currCount":0,"needCount":-4})", std::nullopt, "/PlayerData/DailyQuestInfoObject/info/1/needCount"},
      {R"({"questType":2,"currCount":0,"needCount":0})", std::nullopt, "/PlayerData/DailyQuestInfoObject/info/1/needCount"},
      {R"({"questType":2,"currCount":3,"needCount":99999999999})",
       game::DailyQuestInfo{DailyQuestType::GetMoney, 3, 2147483647, false, false},
       "/PlayerData/DailyQuestInfoObject/info/1/needCount"},
      {R"({"questType":2,"currCount":800,"needCount":500,"isCompleted":true})",
       game::DailyQuestInfo{DailyQuestType::GetMoney, 500, 500, true, false},
       "/PlayerData/DailyQuestInfoObject/info/1/currCount"},
      {R"({"questType":2,"currCount":-7,"needCount":500})", game::DailyQuestInfo{DailyQuestType::GetMoney, 0, 500, false, false},
       "/PlayerData/DailyQuestInfoObject/info/1/currCount"},
      {R"({"questType":2,"currCount":1,"needCount":5,"isRewardClaimed":"yes"})", std::nullopt,
       "/PlayerData/DailyQuestInfoObject/info/1/isRewardClaimed"},
      {R"(17)", std::nullopt, "/PlayerData/DailyQuestInfoObject/info/1"},
  };
  // Must match the quest written at the front of the list in the loop below. It puts the damaged
  // quest at index 1, as the expected paths say, and shows that a good neighbour is kept.
  const game::DailyQuestInfo first{DailyQuestType::KillEmpty, 2, 6, false, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    const std::string json = std::string(R"({"PlayerData":{"Money":420,"DailyQuestInfoObject":{"info":[)") +
                             R"({"questType":0,"currCount":2,"needCount":6},)" + c.quest + "]}}}";
    std::string problem;
    std::vector<std::string> warnings;
    const std::optional<game::GameData> data = game::SaveFile::Decode(game::Base64::Encode(json), &problem, &warnings);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(data->PlayerData.Money, 420);
    std::vector<game::DailyQuestInfo> expected = {first};
    if (c.loaded) expected.push_back(*c.loaded);
    EXPECT_EQ(data->PlayerData.DailyQuestInfoObject.info, expected);
    // Stricter than the test of bad members above: there may be no other warning at all, so each
    // case here must hold a single fault.
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    // rfind with position 0 can match just at the start, so this checks that the warning begins
    // with the field's path.
    EXPECT_EQ(warnings.front().rfind(std::string("field ") + c.field + ": ", 0), 0u) << warnings.front();
  }
}

TEST(SaveFileTest, AStoredQuestListThatIsNoListLoadsAsNoQuests) {
  std::vector<std::string> warnings;
  const auto data = game::SaveFile::Decode(game::Base64::Encode(
                                               R"({"PlayerData":{"Money":5,"DailyQuestInfoObject":{"info":3}}})"),
                                           nullptr, &warnings);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->PlayerData.Money, 5);
  EXPECT_TRUE(data->PlayerData.DailyQuestInfoObject.info.empty());
  ASSERT_EQ(warnings.size(), 1u);
  // The warning quotes the value found, here 3, next to the path.
  EXPECT_NE(warnings.front().find("field /PlayerData/DailyQuestInfoObject/info: 3 is not a list"), std::string::npos);
}

// A save exactly as the game stored it after six levels of a seeded run: its quests, upgrades and
// coins read back and are written out again byte for byte, so a player's file never changes form.
constexpr const char* StoredAfterSixLevels =
    "eyJWZXJzaW9uIjoiMS4wIiwiU291bmRWYWx1ZSI6MS4wLCJNdXNpY1ZhbHVlIjoxLjAsIlZpYnJhdGlvbiI6dHJ1ZSwiUGxheWVyRGF0"
    "YSI6eyJhZHNEaXNhYmxlZCI6ZmFsc2UsInR1dG9yU3RhcnQiOnRydWUsIk1vbmV5Ijo3NDgsIklkTGFzdExldmVsIjo2LCJDdXJyZW50"
    "VHlwZVdlYXBvbiI6MywiQ3VycmVudFR5cGVTa2luIjowLCJEYWlseVF1ZXN0SW5mb09iamVjdCI6eyJpbmZvIjpbeyJxdWVzdFR5cGUi"
    "OjYsImN1cnJDb3VudCI6MCwibmVlZENvdW50IjoxLCJpc0NvbXBsZXRlZCI6ZmFsc2UsImlzUmV3YXJkQ2xhaW1lZCI6ZmFsc2V9LHsi"
    "cXVlc3RUeXBlIjoxLCJjdXJyQ291bnQiOjMsIm5lZWRDb3VudCI6NCwiaXNDb21wbGV0ZWQiOmZhbHNlLCJpc1Jld2FyZENsYWltZWQi"
    "OmZhbHNlfSx7InF1ZXN0VHlwZSI6MywiY3VyckNvdW50Ijo0LCJuZWVkQ291bnQiOjQsImlzQ29tcGxldGVkIjp0cnVlLCJpc1Jld2Fy"
    "ZENsYWltZWQiOmZhbHNlfV19LCJVcGdyYWRlRGF0YXMiOlt7IlR5cGVVcGdyYWRlIjowLCJMZXZlbCI6NH0seyJUeXBlVXBncmFkZSI6"
    "MSwiTGV2ZWwiOjJ9XSwiVW5sb2NrV2VhcG9ucyI6WzNdLCJVbmxvY2tTa2lucyI6WzBdfSwiVHlwZUxhbmd1YWdlIjowfQ==";

// Reading the save back is not enough here. A change to the order of members, the form of numbers
// or the spacing would still decode to the same record, but the last comparison would fail.
TEST(SaveFileTest, AStoredSaveReadsBackAndIsWrittenOutByteForByte) {
  std::vector<std::string> warnings;
  const auto data = game::SaveFile::Decode(StoredAfterSixLevels, nullptr, &warnings);
  ASSERT_TRUE(data);
  // The streamed text is evaluated when the check fails, and the vector is then not empty, so
  // front() is valid.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(data->PlayerData.Money, 748);
  EXPECT_EQ(data->PlayerData.IdLastLevel, 6);
  EXPECT_EQ(data->PlayerData.DailyQuestInfoObject.info.size(), 3u);
  EXPECT_EQ(data->PlayerData.UpgradeDatas,
            (std::vector<game::UpgradeData>{{game::TypeUpgradeEnum::Speed, 4}, {game::TypeUpgradeEnum::Length, 2}}));
  EXPECT_EQ(game::SaveFile::Encode(*data), StoredAfterSixLevels);
}

// The writer and the reader agree on every member: a record with no member at its default reads
// back whole, and loses something whenever any one stored member is taken out of its document.
TEST(SaveFileTest, EveryMemberWrittenIsReadBackAndNoneReadIsLeftUnwritten) {
  // Each member needs a value other than its default. One left at the default would read back the
  // same after being taken out, and the final EXPECT_NE would fail. A member newly added to the
  // record has to be set here too.
  game::GameData data;
  data.Version = "2.0";
  data.SoundValue = 0.25f;
  data.MusicValue = 0.5f;
  data.Vibration = false;
  data.TypeLanguage = game::TypeLanguageEnum::Russian;
  game::PlayerData& player = data.PlayerData;
  player.adsDisabled = true;
  player.tutorStart = false;
  player.Money = 90;
  player.IdLastLevel = 4;
  player.CurrentTypeWeapon = game::TypeWeaponEnum::Pan;
  player.CurrentTypeSkin = game::TypeSkinEnum::SkinMonk;
  // Progress of 3 out of 7 does not agree with a completed and claimed quest, but both flags must
  // be true to differ from their defaults, and the reader keeps them as stored.
  player.DailyQuestInfoObject.info = {{game::DailyQuestType::GetMoney, 3, 7, true, true}};
  player.UpgradeDatas = {{game::TypeUpgradeEnum::Length, 5}};
  player.UnlockWeapons = {game::TypeWeaponEnum::Pan};
  player.UnlockSkins = {game::TypeSkinEnum::SkinMonk};
  const std::string encoded = game::SaveFile::Encode(data);
  EXPECT_EQ(game::SaveFile::Decode(encoded), data);
  const nlohmann::json full = nlohmann::json::parse(*game::Base64::Decode(encoded));

  std::vector<nlohmann::json::json_pointer> members;
  // A std::function is used because the lambda calls itself by name, which a variable declared
  // with auto does not allow.
  std::function<void(const nlohmann::json&, const nlohmann::json::json_pointer&)> collect =
      [&](const nlohmann::json& value, const nlohmann::json::json_pointer& at) {
        if (value.is_object()) {
          for (const auto& [key, member] : value.items()) {
            // The member is recorded before its contents, so whole objects such as /PlayerData are
            // taken out in turn as well as the values inside them.
            members.push_back(at / key);
            collect(member, at / key);
          }
        } else if (value.is_array()) {
          // List elements are searched but not recorded themselves. This gives paths such as
          // /PlayerData/UpgradeDatas/0/Level, while a list of plain numbers is taken out as a
          // whole.
          for (std::size_t i = 0; i < value.size(); ++i) collect(value[i], at / i);
        }
      };
  collect(full, nlohmann::json::json_pointer{});
  // With no members found the loop would check nothing and the test would pass.
  ASSERT_FALSE(members.empty());
  for (const auto& member : members) {
    SCOPED_TRACE(member.to_string());
    // A fresh copy for each round, so that exactly one member is missing at a time.
    nlohmann::json without = full;
    // Erasing by key works because the recorded paths all end in an object's key, never in a list
    // index.
    without[member.parent_pointer()].erase(member.back());
    // This JSON type keeps its keys sorted by name, so the dumped document has another order than
    // the writer's, and the reader must not depend on order.
    const auto read = game::SaveFile::Decode(game::Base64::Encode(without.dump()));
    ASSERT_TRUE(read);
    EXPECT_NE(*read, data);
  }
}

}  // namespace
