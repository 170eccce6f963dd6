#pragma once
// Plays an automation script against the running game, a few steps before each frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/automation/AutoPlayer.h"
#include "app/automation/Script.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptRunner {
 public:
  explicit ScriptRunner(Script script) : _script(std::move(script)) {}
  // The script of that file, or null and the reason (a missing file, a bad line).
  static std::unique_ptr<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);

  // Runs every step that is due; asks the game to quit when the script ends or fails.
  void BeforeFrame(engine::Engine& engine);
  bool Failed() const { return !_failure.empty(); }
  // "line N: <what went wrong>" once a step has failed.
  const std::string& Failure() const { return _failure; }

 private:
  // True when the step is done and the next may run in the same frame.
  bool Run(const ScriptStep& step, engine::Engine& engine);
  bool Tap(const ScriptStep& step);
  bool Play(const ScriptStep& step, engine::Engine& engine);
  // Presses the privacy policy's OK when its window is up; true when it was up.
  bool AcceptPolicy();
  bool Dump(const ScriptStep& step);
  bool Expect(const ScriptStep& step);
  bool Fight(const ScriptStep& step, engine::Engine& engine);
  void Fail(const ScriptStep& step, const std::string& problem);

  Script _script;
  size_t _next = 0;
  bool _stepStarted = false;
  double _waitUntil = 0;
  int64_t _framesLeft = 0;
  bool _releaseEscape = false;
  std::string _failure;
  std::ostringstream _silent;  // the fighter reports no levels of its own
  AutoPlayer _fighter{0, _silent};
};

}  // namespace app
