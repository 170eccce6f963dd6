#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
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
    store.SetFloat("volume", 1.0f);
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
    keptAside |= entry.path().filename().string().rfind("store.json.bad-", 0) == 0;
  }
  EXPECT_TRUE(keptAside);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
