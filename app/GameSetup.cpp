/*
 * Prepares a run in a fixed order: log level and language, script and autoplayer, data directory
 * and saved preferences, assets, random seed, and last the first scene. Each step that can fail
 * puts its reason in PreparedRun::error and returns at once, so the first scene starts only when
 * everything before it worked.
 */
#include "app/GameSetup.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SystemLanguage.h"
#include "game/content/Assets.h"
#include "game/content/Scenes.h"
#include "game/localization/DTextSource.h"
#include "game/progression/DataManager.h"
#include "game/services/store/StoreReceipts.h"

namespace app {

namespace {

constexpr const char* ApplicationName = "bladeisle";
constexpr const char* PrefsFileName = "prefs.json";

std::string SaveFileName() { return std::string(game::DataManager::DefaultProfileName) + ".json"; }

// The directory of --assets; else the source tree's assets for a build run in place; else the
// assets an installed game keeps beside it.
std::filesystem::path FindAssets(const RunOptions& options, const char* argv0) {
  if (options.assets) return *options.assets;
  const std::filesystem::path built = BLADEISLE_ASSET_DIR;
  if (std::filesystem::is_directory(built)) return built;
  std::error_code error;
  // The error_code overload keeps an unresolvable path from throwing. Links are followed, so a
  // program started through a symlink looks beside the real file. Whether the directory exists is
  // left for PrepareRun to check.
  const auto beside = std::filesystem::weakly_canonical(argv0, error).parent_path() / "assets";
  return beside;
}

}  // namespace

// Callers must check the error before running frames: when it is set, no scene has been started.
PreparedRun PrepareRun(const RunOptions& options, engine::Engine& engine, const char* argv0) {
  engine::Log::SetConsoleLevel(options.logLevel);
  if (options.language) engine::SystemLanguage::SetOverride(game::DTextSource::SystemLanguageFor(*options.language));
  PreparedRun prepared;
  if (options.script) {
    // Load writes its reason straight into the error that is returned.
    prepared.script = ScriptRunner::Load(*options.script, prepared.error);
    if (!prepared.script) return prepared;
  }
  if (options.autoplay) prepared.autoplay = std::make_unique<AutoPlayer>(*options.autoplay, std::cout, options.autoplayPolicy);

  const auto dataDir = options.dataDir ? *options.dataDir : engine::DataDirectory::FromEnvironment(ApplicationName);
  // The checks and the store below work on files in this directory, so it has to be usable first.
  if (!engine::DataDirectory::Use(dataDir, &prepared.error)) return prepared;
  // A file the game keeps that it cannot read (or that is a directory) may still hold the
  // player's progress: the game stops rather than play on and write over it.
  for (const std::filesystem::path& kept :
       {dataDir / PrefsFileName, dataDir / SaveFileName(), dataDir / game::StoreReceipts::FileName}) {
    if (const auto problem = engine::UnusableFileProblem(kept)) {
      prepared.error = *problem + "; the game keeps its progress there and will not start without it";
      return prepared;
    }
  }
  if (const int removed = engine::RemoveStaleTemporaries(dataDir); removed > 0) {
    engine::Log::Info("Removed " + std::to_string(removed) + " temporary files left by an interrupted save in " +
                      dataDir.string());
  }
  engine::Prefs::Store().Open(dataDir / PrefsFileName);

  const auto assets = FindAssets(options, argv0);
  // Covers a mistyped --assets as well as a missing fallback directory.
  if (!std::filesystem::is_directory(assets)) {
    prepared.error = "no assets directory at " + assets.string();
    return prepared;
  }
  engine::Resources::SetRoot(assets);
  // Exceptions from declaring or loading assets end here and become the error text, so both
  // runners report them like any other failure.
  try {
    game::DeclareAssets();
    engine::Resources::LoadDeclared();
  } catch (const std::exception& broken) {
    prepared.error = broken.what();
    return prepared;
  }

  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // Seeded before the first scene starts, so that random draws made there already follow from
  // --seed. Without one, the clock gives a different sequence from run to run.
  engine::Random::Seed(options.seed ? *options.seed : static_cast<uint64_t>(now.count()));

  game::StartFirstScene(engine);
  return prepared;
}

}  // namespace app
