// The save data: first run, loading, recovery from a damaged file, money, the deferred save.

#include "game/progression/DataManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/progression/save/Base64.h"
#include "game/progression/save/SaveFile.h"
#include "tests/support/TestApp.h"

namespace {

// Pairs are stored as new balance, then old, in the order of the callback. An expected {100, 250}
// therefore reads as a change from 250 to 100.
struct MoneyRecorder : game::IMoneyListener {
  std::vector<std::pair<int64_t, int64_t>> changes;
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override { changes.emplace_back(newMoney, oldMoney); }
};

struct LanguageRecorder : game::ILanguageListener {
  std::vector<game::TypeLanguageEnum> changes;
  void OnLanguageChange(game::TypeLanguageEnum language) override { changes.push_back(language); }
};

// Each test gets its own app and default profile, while the DataManager is one instance for the
// whole process. Files or profile values that a test wants loaded have to be in place before Boot.
class SaveDataTest : public ::testing::Test {
 protected:
  SaveDataTest() {
    // A balance of 250 marks the default profile. Tests that write their own save use another
    // amount, such as 99, so the balance tells which of the two was loaded.
    _profile.profileData.PlayerData.Money = 250;
    _profile.profileData.PlayerData.UnlockSkins.push_back(game::TypeSkinEnum::SkinRed);
    _app.LoadScene("s", [](engine::Scene&) {});
  }
  // The development flag is static and the clear-option test ends with it off, so it is put back
  // for the tests that follow.
  ~SaveDataTest() override { engine::Application::SetDevelopmentBuild(true); }

  // The bootstrap's calls, then the first frame, where the record is loaded.
  game::DataManager& Boot(bool clearProfile = false, const std::string& language = "EN") {
    game::DataManager& data = game::DataManager::Instance();
    // Init alone does not make the record available; the frame stepped after it does. Reading the
    // data between the two calls would be too early.
    data.Init("MainProfile", clearProfile, &_profile, language);
    _app.Step();
    return data;
  }

  std::filesystem::path File() const { return _app.DataDir() / "MainProfile.json"; }
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  std::optional<game::GameData> ReadFile() const {
    // A missing file and one that does not decode both give nullopt. A test that needs to tell
    // them apart checks for the file itself.
    const auto text = engine::ReadWholeFile(File());
    return text ? game::SaveFile::Decode(*text) : std::nullopt;
  }
  std::vector<std::filesystem::path> BadCopies() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(_app.DataDir())) {
      // `rfind` with position 0 looks at the start only, so this is a prefix test. The rest of the
      // name is left open because it differs from copy to copy.
      if (entry.path().filename().string().rfind("MainProfile.json.bad-", 0) == 0) found.push_back(entry.path());
    }
    return found;
  }

  test::TestApp _app;
  game::DefaultProfile _profile;
};

TEST_F(SaveDataTest, TheFirstRunSavesTheDefaultProfileAndPlaysACopyReadBack) {
  game::DataManager& data = Boot(false, "RU");
  game::GameData expected = _profile.profileData;
  // The language given to Init replaces the one in the profile, so the expected record is the
  // profile with this single change.
  expected.TypeLanguage = game::TypeLanguageEnum::Russian;
  EXPECT_EQ(data.GetCurrentData(), expected);
  EXPECT_EQ(ReadFile(), expected);
  EXPECT_EQ(engine::Prefs::GetInt("FirstSession"), 1);
  EXPECT_EQ(_profile.profileData.TypeLanguage, game::TypeLanguageEnum::English) << "the asset is not changed";

  // If the live record shared the profile's data, this would turn its 250 into 260 and the next
  // first run would start from the wrong amount.
  data.AddMoney(10);
  EXPECT_EQ(_profile.profileData.PlayerData.Money, 250);
  EXPECT_EQ(data.FilePath(), File());
}

TEST_F(SaveDataTest, AnExistingFileBecomesTheLiveRecordAndSetsTheVolumes) {
  game::GameData saved;
  saved.PlayerData.Money = 99;
  // Zero is a real setting, muted sound, and must not be taken for a missing value and replaced by
  // a default.
  saved.SoundValue = 0;
  saved.MusicValue = 0.5f;
  WriteFile(game::SaveFile::Encode(saved));
  game::DataManager& data = Boot();
  EXPECT_EQ(data.GetCurrentData(), saved);
  EXPECT_FLOAT_EQ(engine::SoundManager::Instance().GlobalSoundsVolume(), 0);
  EXPECT_FLOAT_EQ(engine::SoundManager::Instance().GlobalMusicVolume(), 0.5f);
}

TEST_F(SaveDataTest, ADamagedFileIsKeptAsideAndTheGameStartsFromTheDefaultProfile) {
  struct Case {
    std::string content;
    const char* problem;
  };
  // Each content gets one stage further in decoding: the first fails as Base64, the second decodes
  // but is cut-off JSON, the third is valid JSON but an array instead of an object.
  const Case cases[] = {
      {"this is no save", "not Base64"},
      {game::Base64::Encode("{\"Version\":\"1.0\","), "not JSON"},
      {game::Base64::Encode("[1,2]"), "not a save record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Every case has its own app and data folder instead of the fixture's, so a copy set aside in
    // one case cannot satisfy the next.
    test::TestApp app;
    app.LoadScene("s", [](engine::Scene&) {});
    const auto file = app.DataDir() / "MainProfile.json";
    std::ofstream(file, std::ios::binary) << c.content;
    // The capture starts before Init and the first frame, because the load reports its problem
    // during them.
    engine::LogCapture log;
    game::DataManager& data = game::DataManager::Instance();
    data.Init("MainProfile", false, &_profile, "EN");
    app.Step();

    EXPECT_EQ(data.GetCurrentData(), _profile.profileData);
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
      if (entry.path().filename().string().rfind("MainProfile.json.bad-", 0) != 0) continue;
      kept = engine::ReadWholeFile(entry.path()) == c.content;
    }
    EXPECT_TRUE(kept) << "the damaged file is kept byte for byte";
    const bool named = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
      return line.first == engine::LogLevel::Error && line.second.find(c.problem) != std::string::npos &&
             line.second.find("MainProfile.json") != std::string::npos;
    });
    EXPECT_TRUE(named);
    // Just one frame has run, so the replacement was written during loading and did not wait for
    // the deferred save. Without it the next start would find no usable file at the old path.
    const auto text = engine::ReadWholeFile(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(game::SaveFile::Decode(*text), _profile.profileData) << "a good file replaces the damaged one";
  }
}

TEST_F(SaveDataTest, AReadableFileWithABadMemberIsPlayedWithThatMemberMendedAndNamedInAWarning) {
  game::GameData saved;
  saved.PlayerData.Money = 321;
  saved.PlayerData.IdLastLevel = 9;
  // The record decodes, but 9999 is no weapon and level 0 is below the lowest level, 1. Just these
  // two members are mended, to Axe and to 1; the money and the last level next to them survive.
  WriteFile(game::Base64::Encode(R"({"PlayerData":{"Money":321,"IdLastLevel":9,"CurrentTypeWeapon":9999,)"
                                 R"("UpgradeDatas":[{"TypeUpgrade":1,"Level":0}]}})"));
  engine::LogCapture log;
  game::DataManager& data = Boot();
  EXPECT_EQ(data.Money(), 321);
  EXPECT_EQ(data.LastLevel(), 9);
  EXPECT_EQ(data.PlayerData().CurrentTypeWeapon, game::TypeWeaponEnum::Axe);
  EXPECT_EQ(data.GetLevelUpgrade(game::TypeUpgradeEnum::Length), 1);
  EXPECT_TRUE(BadCopies().empty()) << "a readable record is not set aside";
  for (const char* field : {"/PlayerData/CurrentTypeWeapon", "/PlayerData/UpgradeDatas/0/Level"}) {
    // The warning gives the member's path within the JSON, with the array position as a number.
    // Counting instead of searching makes a repeated warning fail as well.
    const auto warned = std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
      return line.first == engine::LogLevel::Warning && line.second.find(File().string()) != std::string::npos &&
             line.second.find(field) != std::string::npos;
    });
    EXPECT_EQ(warned, 1) << field;
  }
}

// Unreadable is not damaged: the file may be the only copy of the progress, so it is neither moved
// nor written over, and the run plays the default profile in memory.
TEST_F(SaveDataTest, ASaveThatIsNoReadableFileIsLeftAloneAndNeverWritten) {
  // `make` puts the obstacle at the save path before Init, and `problem` is the text that has to
  // follow the path in the error.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;
  };
  const Case cases[] = {
      {"directory", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       "is a directory, not a file"},
      {"fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
      {"unreadable",
       [](const std::filesystem::path& file) {
         std::ofstream(file) << game::SaveFile::Encode(game::GameData{});
         std::filesystem::permissions(file, std::filesystem::perms::none);
       },
       "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "unreadable" && ::geteuid() == 0) continue;  // root reads every file
    test::TestApp app;
    app.LoadScene("s", [](engine::Scene&) {});
    const auto file = app.DataDir() / "MainProfile.json";
    c.make(file);
    // The type is what a write would give away: replacing the directory or the fifo by a save
    // would leave a regular file here.
    const auto before = std::filesystem::status(file).type();
    engine::LogCapture log;
    game::DataManager& data = game::DataManager::Instance();
    data.Init("MainProfile", false, &_profile, "EN");
    app.Step();
    EXPECT_EQ(data.Money(), 250) << "the default profile is played";
    // Both ways to the disk are tried: the change schedules a deferred save, Save asks for one
    // directly, and 1.5 seconds is longer than the delay of one second.
    data.AddMoney(5);
    data.Save();
    app.RunFor(1.5f);
    EXPECT_EQ(std::filesystem::status(file).type(), before) << "the file is neither moved nor replaced";
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
      setAside |= entry.path().filename().string().rfind("MainProfile.json.bad-", 0) == 0;
    }
    EXPECT_FALSE(setAside);
    const bool named = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
      return line.first == engine::LogLevel::Error && line.second.find(file.string() + " " + c.problem) != std::string::npos;
    });
    EXPECT_TRUE(named);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
}

TEST_F(SaveDataTest, VolumesLevelsAndUpgradesStayWithinWhatTheSaveCanHold) {
  game::DataManager& data = Boot();
  // NaN compares false with both limits, so an ordinary clamp would let it through. It has to be
  // caught separately and is stored as 0, while 1e30 simply comes down to 1.
  data.SetSoundValue(std::numeric_limits<float>::quiet_NaN(), false);
  data.SetMusicValue(1e30f, false);
  EXPECT_EQ(data.SoundValue(), 0);
  EXPECT_EQ(data.MusicValue(), 1);
  data.SetIdLevel(game::PlayerData::LastLevelBound);
  data.LevelUp();
  EXPECT_EQ(data.LastLevel(), game::PlayerData::LastLevelBound);
  // GetInfoUpgrade hands out the entry in the live record, so this assignment sets the level
  // directly, without the steps of LevelUpUpgrade.
  data.GetInfoUpgrade(game::TypeUpgradeEnum::Speed).Level = game::UpgradeData::LevelBound;
  data.LevelUpUpgrade(game::TypeUpgradeEnum::Speed);
  EXPECT_EQ(data.GetLevelUpgrade(game::TypeUpgradeEnum::Speed), game::UpgradeData::LevelBound);
  data.Save();
  std::vector<std::string> warnings;
  // Decoding with a warning list shows that the values at the limits lie within what loading
  // accepts. A limit one too high would be saved here and mended on the next start.
  EXPECT_EQ(game::SaveFile::Decode(*engine::ReadWholeFile(File()), nullptr, &warnings), data.GetCurrentData());
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SaveDataTest, MoneyStaysBelowTheBoundToTheUnit) {
  // The bound is the largest 32-bit signed value, and the balance has to stay below it. An amount
  // that would reach it is refused whole, not cut down: from bound - 47, adding 46 gives bound -
  // 1, but adding 47 or 100 changes nothing.
  constexpr int64_t bound = 2147483647;
  struct Case {
    int64_t balance;
    int64_t added;
    int64_t after;
  };
  const Case cases[] = {
      {bound - 47, 100, bound - 47},
      {bound - 47, 46, bound - 1},
      {bound - 47, 47, bound - 47},
      {bound - 1, 1, bound - 1},
      {0, 5, 5},
      {bound - 47, 0, bound - 47},
  };
  game::DataManager& data = Boot();
  MoneyRecorder recorder;
  data.AddMoneyListener(&recorder);
  // Registering the same listener again has no effect. Otherwise each change below would be
  // recorded twice.
  data.AddMoneyListener(&recorder);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.added));
    // Writing to the record directly neither tells the listeners nor schedules a save, so it
    // prepares the balance without leaving a trace in what is checked.
    data.GetCurrentData().PlayerData.Money = c.balance;
    recorder.changes.clear();
    // This lets the save scheduled by the case before run out. The dirty flag then starts false
    // and can only come from the AddMoney below.
    _app.RunFor(1.1f);
    ASSERT_FALSE(data.IsDataDirty());

    data.AddMoney(c.added);
    EXPECT_EQ(data.Money(), c.after);
    EXPECT_TRUE(data.IsDataDirty()) << "a save is scheduled even when nothing was added";
    using Changes = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(recorder.changes, (c.after != c.balance ? Changes{{c.after, c.balance}} : Changes{}));
  }
  // The recorder is local while the DataManager lives on, so it must be removed before the test
  // ends, or a later change would call a destroyed object.
  data.RemoveMoneyListener(&recorder);
}

TEST_F(SaveDataTest, SpendingNeedsTheWholePriceAndSettingAlwaysNotifies) {
  game::DataManager& data = Boot();
  MoneyRecorder recorder;
  data.AddMoneyListener(&recorder);
  data.SetMoney(100);
  // Setting the same amount again still reports {100, 100}, unlike AddMoney, which stays silent
  // when the balance does not move.
  data.SetMoney(100);
  EXPECT_EQ(recorder.changes, (std::vector<std::pair<int64_t, int64_t>>{{100, 250}, {100, 100}}));

  recorder.changes.clear();
  // 101 from a balance of 100 is refused as a whole: nothing is deducted and nobody is told. The
  // exact price goes through and leaves 0.
  EXPECT_FALSE(data.SpendMoney(101));
  EXPECT_EQ(data.Money(), 100);
  EXPECT_TRUE(recorder.changes.empty());
  EXPECT_TRUE(data.SpendMoney(100));
  EXPECT_EQ(data.Money(), 0);
  // A price of zero succeeds even with an empty purse, but as the balance stays the same no second
  // change is recorded.
  EXPECT_TRUE(data.SpendMoney(0));
  EXPECT_EQ(recorder.changes, (std::vector<std::pair<int64_t, int64_t>>{{0, 100}}));
  data.RemoveMoneyListener(&recorder);
}

TEST_F(SaveDataTest, ChangesWithinOneSecondOfGameTimeAreWrittenOnce) {
  game::DataManager& data = Boot();
  // The first run has already written a file. With that one gone, a file at this path can only
  // come from the deferred save.
  std::filesystem::remove(File());
  data.AddMoney(1);
  _app.RunFor(0.5f);
  data.UnlockWeapon(game::TypeWeaponEnum::Pan);
  _app.RunFor(0.4f);
  data.SetIdLevel(3);
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the second is up";
  // The changes come at 0, 0.5 and 0.9 seconds, and the file is there at 1.05. The delay therefore
  // counts from the first change; if each change restarted it, the write would come at about 1.9.
  _app.RunFor(0.15f);
  const auto saved = ReadFile();
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, data.GetCurrentData());
  EXPECT_EQ(saved->PlayerData.IdLastLevel, 3);

  std::filesystem::remove(File());
  _app.RunFor(2);
  EXPECT_FALSE(std::filesystem::exists(File())) << "one write for the three changes";
}

TEST_F(SaveDataTest, TheDeferredSaveWaitsWhileGameTimeStands) {
  game::DataManager& data = Boot();
  // The delay follows scaled time, so with a scale of 0 frames go by but it does not advance, and
  // the file still holds 250 after the three seconds.
  engine::Time::SetTimeScale(0);
  data.AddMoney(5);
  _app.RunFor(3);
  EXPECT_EQ(ReadFile()->PlayerData.Money, 250);
  engine::Time::SetTimeScale(1);
  _app.RunFor(1.1f);
  EXPECT_EQ(ReadFile()->PlayerData.Money, 255);
}

TEST_F(SaveDataTest, APendingSaveIsWrittenWhenTheGameQuitsOrLosesTheFocus) {
  struct Case {
    const char* what;
    std::function<void(engine::Engine&)> event;
    bool writes;
  };
  const Case cases[] = {
      {"quit", [](engine::Engine& engine) { engine.NotifyQuit(); }, true},
      {"focus lost", [](engine::Engine& engine) { engine.NotifyPause(true); }, true},
      {"focus back", [](engine::Engine& engine) { engine.NotifyPause(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestApp app;
    app.LoadScene("s", [](engine::Scene&) {});
    game::DataManager& data = game::DataManager::Instance();
    data.Init("MainProfile", false, &_profile, "EN");
    app.Step();
    const auto file = app.DataDir() / "MainProfile.json";

    data.AddMoney(7);
    // No time passes between the change and the event, so the deferred save cannot be what writes
    // here. The file holds 250 from the first run and becomes 257 only if the event flushes.
    c.event(app.GetEngine());
    EXPECT_EQ(game::SaveFile::Decode(*engine::ReadWholeFile(file))->PlayerData.Money, c.writes ? 257 : 250);
    EXPECT_EQ(data.IsDataDirty(), !c.writes);
    if (!c.writes) continue;
    // The flush has to cancel the pending save as well. If it were still running, the file would
    // be back within these two seconds.
    std::filesystem::remove(file);
    app.RunFor(2);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the flushed save is not written again";
  }
}

TEST_F(SaveDataTest, TheClearOptionStartsOverOnlyInADevelopmentBuild) {
  for (const bool development : {true, false}) {
    SCOPED_TRACE(development ? "development" : "release");
    test::TestApp app;
    app.LoadScene("s", [](engine::Scene&) {});
    engine::Application::SetDevelopmentBuild(development);
    game::GameData saved;
    saved.PlayerData.Money = 99;
    std::ofstream(app.DataDir() / "MainProfile.json", std::ios::binary) << game::SaveFile::Encode(saved);
    // This key stands for what an earlier run left in the preferences. Clearing wipes it together
    // with the save, and a release build keeps both in spite of the option.
    engine::Prefs::SetInt("IS_FIRST_MENU", 1);

    game::DataManager& data = game::DataManager::Instance();
    data.Init("MainProfile", true, &_profile, "EN");
    app.Step();
    EXPECT_EQ(data.Money(), development ? 250 : 99);
    EXPECT_EQ(engine::Prefs::HasKey("IS_FIRST_MENU"), !development);
    // The mark is set in either build: after the wipe in development, and next to an existing save
    // in release.
    EXPECT_EQ(engine::Prefs::GetInt("FirstSession"), 1);
  }
}

TEST_F(SaveDataTest, AFreshPlayerHasTheAxeAndTheDefaultSkinAndUpgradesStartAtOne) {
  // An empty profile takes away the 250 and the red skin, so what follows are the defaults of the
  // record itself.
  _profile = {};
  game::DataManager& data = Boot();
  EXPECT_EQ(data.PlayerData().CurrentTypeWeapon, game::TypeWeaponEnum::Axe);
  EXPECT_FALSE(data.CheckLockWeapon(game::TypeWeaponEnum::Axe));
  EXPECT_TRUE(data.CheckLockWeapon(game::TypeWeaponEnum::Pan));
  EXPECT_EQ(data.PlayerData().CurrentTypeSkin, game::TypeSkinEnum::Default);
  EXPECT_FALSE(data.CheckLockSkin(game::TypeSkinEnum::Default));

  // Asking for the level of an upgrade that has no entry adds one at level 1. This read therefore
  // changes the record, though without marking it dirty.
  EXPECT_EQ(data.GetLevelUpgrade(game::TypeUpgradeEnum::Speed), 1);
  EXPECT_EQ(data.PlayerData().UpgradeDatas, (std::vector<game::UpgradeData>{{game::TypeUpgradeEnum::Speed, 1}}));
  EXPECT_FALSE(data.IsDataDirty()) << "a first look at an upgrade is written with the next save";
  data.LevelUpUpgrade(game::TypeUpgradeEnum::Speed);
  EXPECT_EQ(data.GetLevelUpgrade(game::TypeUpgradeEnum::Speed), 2);
  EXPECT_EQ(data.PlayerData().UpgradeDatas.size(), 1u);

  data.UnlockWeapon(game::TypeWeaponEnum::Pan);
  // Unlocking again, or unlocking the weapon owned from the start, adds no second entry, and the
  // list keeps the order of unlocking.
  data.UnlockWeapon(game::TypeWeaponEnum::Pan);
  data.UnlockWeapon(game::TypeWeaponEnum::Axe);
  EXPECT_EQ(data.PlayerData().UnlockWeapons, (std::vector{game::TypeWeaponEnum::Axe, game::TypeWeaponEnum::Pan}));
  data.LevelUp();
  EXPECT_EQ(data.LastLevel(), 1);
}

TEST_F(SaveDataTest, ChoosingALanguageStoresItTellsTheListenersAndSwitchesTheDictionary) {
  game::DataManager& data = Boot();
  LanguageRecorder recorder;
  data.AddLanguageListener(&recorder);
  data.AddLanguageListener(&recorder);
  data.SetLanguage(game::TypeLanguageEnum::Russian, false);
  // The fallback of -1 is needed because 0 is a stored language here, Russian, and must not look
  // like a missing key.
  EXPECT_EQ(engine::Prefs::GetInt("language", -1), 0);
  EXPECT_FALSE(data.IsDataDirty());
  // The second argument decides only whether a save is scheduled. The preference is written and
  // the listeners are told either way.
  data.SetLanguage(game::TypeLanguageEnum::English, true);
  EXPECT_EQ(engine::Prefs::GetInt("language", -1), 1);
  EXPECT_TRUE(data.IsDataDirty());
  EXPECT_EQ(data.GetCurrentData().TypeLanguage, game::TypeLanguageEnum::English);
  EXPECT_EQ(recorder.changes, (std::vector{game::TypeLanguageEnum::Russian, game::TypeLanguageEnum::English}));
  data.RemoveLanguageListener(&recorder);
}

TEST_F(SaveDataTest, VolumesFromTheSettingsReachTheSoundManagerAndSaveAtOnceWhenAsked) {
  game::DataManager& data = Boot();
  // With true the file is written within the call, no frame needed. With false only the live value
  // and the sound manager change, so the file still has the music at 1.
  data.SetSoundValue(0, true);
  EXPECT_FLOAT_EQ(engine::SoundManager::Instance().GlobalSoundsVolume(), 0);
  EXPECT_FLOAT_EQ(ReadFile()->SoundValue, 0);
  data.SetMusicValue(0, false);
  EXPECT_FLOAT_EQ(engine::SoundManager::Instance().GlobalMusicVolume(), 0);
  EXPECT_FLOAT_EQ(ReadFile()->MusicValue, 1);
}

TEST_F(SaveDataTest, DeletingTheSaveRemovesTheFileAndTheFirstSessionMarkButNotTheLiveRecord) {
  game::DataManager& data = Boot();
  data.DeleteSave();
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(engine::Prefs::HasKey("FirstSession"));
  // The progress in memory outlives its file, so the game goes on with the same balance.
  EXPECT_EQ(data.Money(), 250);
  // The file is really deleted, not renamed like a damaged one.
  EXPECT_TRUE(BadCopies().empty());
}

}  // namespace
