// What every run does before the first frame: the assets it is told to use, checked, and the data
// directory's files it cannot keep refused.

#include "app/GameSetup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/AtomicFile.h"
#include "engine/time/Clock.h"
#include "tests/support/TestApp.h"

namespace {

// Runs the start-up checks against the test app's data directory and, where needed, an altered
// copy of the assets. The asset root and cache are shared by the whole process, so the destructor
// puts both back for the tests that follow.
class GameSetupTest : public ::testing::Test {
 protected:
  ~GameSetupTest() override {
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(_assets, error);
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  }
  // A copy of the shipped assets with one member of one file changed.
  std::filesystem::path AssetsWith(const std::string& file, const std::string& pointer, const nlohmann::json& value) {
    // The copy sits beside the data directory, not in it: a directory named "run" gets
    // "run-assets".
    _assets = _app.DataDir().parent_path() / (_app.DataDir().filename().string() + "-assets");
    // This copy does not overwrite, so it throws if files of an earlier copy are still there.
    std::filesystem::copy(BLADEISLE_ASSET_DIR, _assets, std::filesystem::copy_options::recursive);
    nlohmann::json document = nlohmann::json::parse(*engine::ReadWholeFile(_assets / file));
    // Writing through a JSON pointer creates a missing object member, so a mistyped pointer would
    // add a field instead of failing.
    document[nlohmann::json::json_pointer(pointer)] = value;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anyone reads it.
    std::ofstream(_assets / file) << document.dump(2);
    return _assets;
  }
  std::string Prepare(app::RunOptions options) {
    options.dataDir = _app.DataDir();
    engine::Engine engine(std::make_unique<engine::VirtualClock>());
    // Assets cached by an earlier call would otherwise hide the file changed for this one.
    engine::Resources::ClearCache();
    return app::PrepareRun(options, engine, "bladeisle").error;
  }

  test::TestApp _app;
  std::filesystem::path _assets;
};

// An enumeration in an asset is one of its names or values; a bare number outside them is a
// broken asset, not a fighter without a weapon.
TEST_F(GameSetupTest, AnUnknownEnumerationValueInAnAssetStopsTheStartNamingTheFileAndTheField) {
  struct Case {
    const char* file;
    const char* pointer;
    const char* field;
  };
  // The value 42 has to stay outside each of these enumerations for the rows to hold. Index 1 in
  // the upgrade row is the second array entry.
  const Case cases[] = {
      {"config/ai/AIConfig_Brawler.json", "/BaseWeapon", "field /BaseWeapon: not a TypeWeaponEnum: 42"},
      {"config/weapons/Axe.json", "/WeaponType", "field /WeaponType: not a TypeWeaponEnum: 42"},
      {"config/UpgradeConfig.json", "/_upgradeInformations/1/_typeUpgrade",
       "field /_upgradeInformations/1/_typeUpgrade: not a TypeUpgradeEnum: 42"},
      {"config/CharactersConfig.json", "/CharactersInfo/0/TypeObject",
       "field /CharactersInfo/0/TypeObject: not a TypeObject: 42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    app::RunOptions options;
    options.assets = AssetsWith(c.file, c.pointer, 42);
    const std::string error = Prepare(options);
    // Looks for the path and field anywhere in the error, so text around them may change freely.
    EXPECT_NE(error.find((*options.assets / c.file).string() + ": " + c.field), std::string::npos) << error;
    // Clears the way for the next row's copy, which goes to the same path.
    std::filesystem::remove_all(_assets);
  }
}

TEST_F(GameSetupTest, TheAssetsOptionIsWhereTheGameReadsItsAssets) {
  app::RunOptions options;
  options.assets = AssetsWith("config/weapons/Axe.json", "/WeaponType", "Axe");
  EXPECT_EQ(Prepare(options), "") << "a name is as good as its number";
  EXPECT_EQ(engine::Resources::Root(), *options.assets);
  options.assets = _app.DataDir() / "nowhere";
  EXPECT_EQ(Prepare(options), "no assets directory at " + options.assets->string());
}

TEST_F(GameSetupTest, AFileOfTheDataDirectoryThatIsNoReadableFileStopsTheStartAndIsLeftAlone) {
  for (const char* name : {"MainProfile.json", "prefs.json", "receipts.json"}) {
    SCOPED_TRACE(name);
    const auto path = _app.DataDir() / name;
    std::filesystem::create_directory(path);
    const std::string error = Prepare({});
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(error.rfind(path.string() + " is a directory, not a file", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove(path);
  }
}

TEST_F(GameSetupTest, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
  const auto fifo = _app.DataDir() / "steps.txt";
  // Opening a pipe for reading normally blocks until a writer appears. The file type must
  // therefore be checked before the script is opened, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  app::RunOptions options;
  options.script = fifo;
  EXPECT_EQ(Prepare(options), "the script " + fifo.string() + " is not a regular file");
}

}  // namespace
