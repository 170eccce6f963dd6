#include "app/GameSetup.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SystemLanguage.h"
#include "game/content/Assets.h"
#include "game/content/Scenes.h"
#include "game/localization/DTextSource.h"

namespace app {

namespace {

constexpr const char* ApplicationName = "bladeisle";
constexpr const char* PrefsFileName = "prefs.json";

// The source tree's assets for a build run in place; an installed game keeps them beside it.
std::filesystem::path FindAssets(const char* argv0) {
  const std::filesystem::path built = BLADEISLE_ASSET_DIR;
  if (std::filesystem::is_directory(built)) return built;
  std::error_code error;
  const auto beside = std::filesystem::weakly_canonical(argv0, error).parent_path() / "assets";
  return beside;
}

}  // namespace

PreparedRun PrepareRun(const RunOptions& options, engine::Engine& engine, const char* argv0) {
  engine::Log::SetConsoleLevel(options.logLevel);
  if (options.language) engine::SystemLanguage::SetOverride(game::DTextSource::SystemLanguageFor(*options.language));
  PreparedRun prepared;
  if (options.script) {
    prepared.script = ScriptRunner::Load(*options.script, prepared.error);
    if (!prepared.script) return prepared;
  }
  if (options.autoplay) prepared.autoplay = std::make_unique<AutoPlayer>(*options.autoplay, std::cout, options.autoplayPolicy);

  const auto dataDir = options.dataDir ? *options.dataDir : engine::DataDirectory::FromEnvironment(ApplicationName);
  if (!engine::DataDirectory::Use(dataDir, &prepared.error)) return prepared;
  engine::Prefs::Store().Open(dataDir / PrefsFileName);

  const auto assets = FindAssets(argv0);
  if (!std::filesystem::is_directory(assets)) {
    prepared.error = "no assets directory at " + assets.string();
    return prepared;
  }
  engine::Resources::SetRoot(assets);
  try {
    game::DeclareAssets();
    engine::Resources::LoadDeclared();
  } catch (const std::exception& broken) {
    prepared.error = broken.what();
    return prepared;
  }

  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  engine::Random::Seed(options.seed ? *options.seed : static_cast<uint64_t>(now.count()));

  game::StartFirstScene(engine);
  return prepared;
}

}  // namespace app
