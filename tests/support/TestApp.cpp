/*
 * Resets process-wide services to known settings and a fresh temporary directory, then builds an
 * engine on a virtual clock that tests drive frame by frame. Those services are reached through
 * static calls, so two apps alive at once would share them.
 */
#include "tests/support/TestApp.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"

namespace test {
namespace {
std::filesystem::path MakeDataDir() {
  static std::atomic<int> counter{0};
  // Process id and counter keep parallel runs and successive apps apart.
  auto dir = std::filesystem::temp_directory_path() /
             ("bladeisle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  return dir;
}
}  // namespace

TestApp::TestApp() : _dataDir(MakeDataDir()) {
  engine::DataDirectory::Use(_dataDir);
  engine::Prefs::Store().Open(_dataDir / "prefs.json");
  engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  engine::Log::SetEnabled(true);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Random::Seed(1);
  engine::Application::ClearQuitRequest();
  _engine = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>());
}

TestApp::~TestApp() {
  // The engine goes first, while its data directory still exists.
  _engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(_dataDir, ec);
}

void TestApp::LoadScene(const std::string& name, std::function<void(engine::Scene&)> builder) {
  _engine->Scenes().Register(name, std::move(builder));
  _engine->Scenes().LoadSceneNow(name);
}

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Frame();
}

void TestApp::RunFor(float seconds) {
  // The small slack keeps rounding in the accumulated time from costing an extra frame.
  const double end = _engine->GetTime().realTime + seconds - 1e-9;
  while (_engine->GetTime().realTime < end) _engine->Frame();
}

bool TestApp::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    _engine->Frame();
  }
  // Checked once more so that a condition met by the last frame counts.
  return condition();
}

}  // namespace test
