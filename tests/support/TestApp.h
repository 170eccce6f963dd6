#pragma once
// A whole engine on the virtual clock for tests and benchmarks: scenes built in code, frames
// stepped by hand, a private data directory and key-value store that vanish afterwards.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace test {

class TestApp {
 public:
  TestApp();
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  engine::Engine& GetEngine() { return *_engine; }
  engine::Scene& ActiveScene() { return _engine->Scenes().ActiveScene(); }
  const engine::TimeState& Time() const { return _engine->GetTime(); }
  const std::filesystem::path& DataDir() const { return _dataDir; }

  // Registers a scene under `name` and loads it at once (its objects are awake after this).
  void LoadScene(const std::string& name, std::function<void(engine::Scene&)> builder);

  // Runs frames at the target frame rate (60 per second when none is set).
  void Step(int frames = 1);
  // Runs frames until `seconds` of real time have passed.
  void RunFor(float seconds);
  // Runs frames until the condition holds or `maxFrames` have run; true when it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000);

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace test
