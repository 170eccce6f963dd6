/*
 * Writes small JSON files under the test app's data directory and loads them as a sample struct,
 * to check defaults, caching and error texts. The asset root and the cache are global state: the
 * fixture points the root at its own folder before each test and puts the real one back
 * afterwards. Loading goes through from_json, which reads one field at a time, so that an error
 * can name the field it arose in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/JsonFields.h"
#include "engine/core/Resources.h"
#include "tests/support/TestApp.h"

namespace {

struct SampleConfig {
  float speed = 5;
  glm::vec3 offset{0, 6.6f, -6.56f};
  engine::Color tint{1, 1, 1, 1};
  int count = 0;
};

// nlohmann::json finds this by argument-dependent lookup, so it has to stay in the same namespace
// as SampleConfig.
void from_json(const nlohmann::json& j, SampleConfig& c) {
  engine::ReadField(j, "_speed", c.speed);
  engine::ReadField(j, "_offset", c.offset);
  engine::ReadField(j, "_tint", c.tint);
  engine::ReadField(j, "_count", c.count);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = app.DataDir() / "assets";
    std::filesystem::create_directories(root / "config");
    engine::Resources::SetRoot(root);
    // Tests reuse the name config/Sample, so a cached entry from an earlier one would hide the
    // text written here.
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / (name + ".json")) << text; }

  test::TestApp app;
  std::filesystem::path root;
};

TEST_F(ResourcesTest, MissingFieldsKeepTheConstructorDefaults) {
  // The colour's last two hex digits are its alpha: 80 is 128, or about 0.502 of 255.
  Write("config/Sample", R"({"_speed": 7.5, "_tint": "#ff000080"})");
  const auto& config = engine::Resources::Load<SampleConfig>("config/Sample");
  EXPECT_FLOAT_EQ(config.speed, 7.5f);
  EXPECT_EQ(config.offset, glm::vec3(0, 6.6f, -6.56f));
  EXPECT_NEAR(config.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(&config, &engine::Resources::Load<SampleConfig>("config/Sample")) << "cached";
}

TEST_F(ResourcesTest, ErrorsNameTheFileAndTheField) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // 4294967296 is 2^32, which would wrap to 0 in a 32-bit int, and -2147483649 is one below that
  // type's minimum.
  const Case cases[] = {
      {R"({"_offset": [0, "high", 1]})", "Sample.json: field /_offset/1: type must be number"},
      {R"({"_offset": [0, 1]})", "Sample.json: field /_offset: expected an array of 3 numbers"},
      {R"({"_tint": "#12"})", "field /_tint: colour must be"},
      {R"({"_speed": 1,})", "Sample.json: parse error at line 1"},
      {R"([1, 2])", "expected an object"},
      // Numbers the field cannot hold: converting them would be undefined or silently wrong.
      {R"({"_speed": 1e39})", "Sample.json: field /_speed: the number 1e+39 is out of range for this field"},
      {R"({"_count": 1e20})", "Sample.json: field /_count: the number 1e+20 is out of range"},
      {R"({"_count": 4294967296})", "Sample.json: field /_count: the number 4294967296 is out of range"},
      {R"({"_count": -2147483649})", "Sample.json: field /_count: the number -2147483649 is out of range"},
  };
  for (const Case& c : cases) {
    engine::Resources::ClearCache();
    Write("config/Sample", c.text);
    try {
      engine::Resources::Load<SampleConfig>("config/Sample");
      // Reached only when the load did not throw; the test then goes on with the other cases.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const engine::AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(engine::Resources::Load<SampleConfig>("config/Absent"), engine::AssetError);
}

}  // namespace
