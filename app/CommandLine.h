#pragma once
// The options of `bladeisle`, parsed from the command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/automation/AutoplayPolicy.h"
#include "engine/core/Log.h"

namespace app {

struct RunOptions {
  bool headless = false;
  bool help = false;
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<double> seconds;  // stop after this much (virtual, when headless) time
  std::optional<uint64_t> seed;   // the random generator's seed
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;  // the asset directory instead of the built-in one
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> script;               // automation steps that drive the game
  std::optional<int> autoplay;                               // levels the built-in player plays
  std::optional<glm::ivec2> window;                          // window (or off-screen frame) size in points
  AutoplayPolicy autoplayPolicy = AutoplayPolicy::Sensible;  // how the built-in player spends
  std::optional<std::string> language;                       // a dictionary code that stands in for the system's
  engine::LogLevel logLevel = engine::LogLevel::Info;
};

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
