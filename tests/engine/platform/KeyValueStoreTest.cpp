/*
 * Checks that the key-value store keeps typed values in a JSON file and copes with files it cannot
 * fully use. Each test places or saves store.json in the app's own data directory, opens a store
 * on it, and reads keys back with a default that reveals a refused value. Log capture starts
 * before Open where a warning is expected, because reading the file is what reports damage,
 * dropped keys or an unusable path. Changes live in memory until Save writes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TestApp.h"

namespace {

TEST(KeyValueStoreTest, KeepsTypedValuesAcrossASaveAndAReopen) {
  test::TestApp app;
  const auto file = app.DataDir() / "store.json";
  {
    engine::KeyValueStore store;
    store.Open(file);
    store.SetInt("count", 3);
    // 1.0 is a whole number, so the file has to keep it apart from an integer; otherwise
    // GetInt("volume", -1) after the reopen could give 1 instead of -1.
    store.SetFloat("volume", 1.0f);
    // All digits, yet it must come back as a string and not as a number.
    store.SetString("when", "1700000000");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    store.Save();
  }
  engine::KeyValueStore store;
  store.Open(file);
  EXPECT_EQ(store.GetInt("count"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("volume"), 1.0f);
  EXPECT_EQ(store.GetString("when"), "1700000000");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("volume", -1), -1) << "a float is not an integer";
  EXPECT_EQ(store.GetString("count", "none"), "none");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("count"));
}

TEST(KeyValueStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  test::TestApp app;
  const auto file = app.DataDir() / "store.json";
  std::ofstream(file) << "{\"count\": 3,";
  engine::LogCapture log;
  engine::KeyValueStore store;
  store.Open(file);
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_TRUE(log.Contains("damaged key-value store"));
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
    // rfind with position 0 can match only at the start, so this tests a prefix; whatever follows
    // "bad-" is left open.
    keptAside |= entry.path().filename().string().rfind("store.json.bad-", 0) == 0;
  }
  EXPECT_TRUE(keptAside);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The store file is the player's: what is not a plain value of the game's is dropped on reading,
// however deep, and the file is written back flat.
TEST(KeyValueStoreTest, NestedValuesAreDroppedOnReadingAndTheStoreIsWrittenCompactly) {
  test::TestApp app;
  const auto file = app.DataDir() / "store.json";
  // A parser that calls itself for each level could run out of stack at such depths.
  for (const int depth : {10000, 60000}) {
    SCOPED_TRACE(depth);
    std::ofstream(file) << "{\"count\": 3, \"deep\": " << std::string(depth, '[') << std::string(depth, ']')
                        << ", \"tree\": {\"a\": {\"b\": 1}}, \"when\": \"soon\"}";
    engine::LogCapture log;
    engine::KeyValueStore store;
    store.Open(file);
    EXPECT_EQ(store.GetInt("count"), 3);
    EXPECT_EQ(store.GetString("when"), "soon");
    EXPECT_FALSE(store.HasKey("deep"));
    EXPECT_FALSE(store.HasKey("tree"));
    EXPECT_TRUE(log.Contains("2 keys whose values are objects or lists"));
    store.Save();
    // Only the two plain values are left, without spaces and with one newline at the end. The two
    // dropped keys are the "2 keys" of the warning.
    EXPECT_EQ(engine::ReadWholeFile(file), "{\"count\":3,\"when\":\"soon\"}\n");
  }
}

TEST(KeyValueStoreTest, AValueThatDoesNotFitTheTypeAskedForReadsAsTheDefaultWithOneWarning) {
  test::TestApp app;
  const auto file = app.DataDir() / "store.json";
  // big and small lie outside a 32-bit int, whose limit is about 2.1 billion, and huge lies beyond
  // a float's maximum of about 3.4e38. fine and half show that good neighbours still read
  // normally.
  std::ofstream(file) << R"({"big": 99999999999, "small": -99999999999, "huge": 1e300, "fine": 7, "half": 0.5})";
  engine::LogCapture log;
  engine::KeyValueStore store;
  store.Open(file);
  // The second round repeats each failing read, so the count of one below proves that a key warns
  // once and not at each read.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("small", -1), -1);
    EXPECT_EQ(store.GetFloat("huge", 2.0f), 2.0f);
    EXPECT_EQ(store.GetInt("fine"), 7);
    EXPECT_EQ(store.GetFloat("half"), 0.5f);
  }
  for (const char* key : {"\"big\"", "\"small\"", "\"huge\""}) {
    const auto warned = std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
      return line.first == engine::LogLevel::Warning && line.second.find(file.string()) != std::string::npos &&
             line.second.find(key) != std::string::npos;
    });
    EXPECT_EQ(warned, 1) << key;
  }
  // JSON has no NaN. The read gives 0 and not the default 3, so the key exists with a zero in it.
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store.GetFloat("nan", 3.0f), 0.0f) << "a value that cannot be written is not kept";
}

TEST(KeyValueStoreTest, AStoreThatIsNoReadableFileIsLeftAloneAndNeverWritten) {
  test::TestApp app;
  const auto file = app.DataDir() / "store.json";
  // A directory sits where the file should be, so Open cannot read it and Save must neither
  // replace nor move it.
  std::filesystem::create_directory(file);
  engine::LogCapture log;
  engine::KeyValueStore store;
  store.Open(file);
  store.SetInt("count", 1);
  store.Save();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(log.Contains("store.json is a directory, not a file"));
  EXPECT_EQ(store.GetInt("count"), 1) << "the store lives on in memory";
}

}  // namespace
