/*
 * Plays the parsed steps against the running game. BeforeFrame runs them in order until one is
 * unfinished or fails, and asks the application to quit once the script has ended or failed. Steps
 * that last several frames are called again before each frame and share _stepStarted and
 * _waitUntil; the flag is cleared when the runner moves on. A failure is kept as text in _failure,
 * and its presence stops the later steps.
 */
#include "app/automation/ScriptRunner.h"

#include <algorithm>
#include <vector>

#include "app/automation/Expectation.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/GameManager.h"
#include "game/session/StateDump.h"
#include "game/ui/widgets/PolicyView.h"

namespace app {

namespace {

// Shared by joystick and release, so that the zeros go to the same source as the tilt.
constexpr const char* ScriptAxisSource = "script";

}  // namespace

// The error is written only when null is returned.
std::unique_ptr<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
  const engine::FileRead read = engine::ReadRegularFile(file);
  if (read.status != engine::FileRead::Status::Read) {
    error = read.status == engine::FileRead::Status::Missing ? "cannot read the script " + file.string()
                                                             : "the script " + read.problem;
    return nullptr;
  }
  auto parsed = ParseScript(read.text, file.string());
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    error = *problem;
    return nullptr;
  }
  return std::make_unique<ScriptRunner>(std::get<Script>(std::move(parsed)));
}

void ScriptRunner::BeforeFrame(engine::Engine& engine) {
  // Escape goes up at the start of the call after the one that pressed it, so the frame between
  // sees it held.
  if (_releaseEscape) {
    engine.GetInput().SetKey(engine::Key::Escape, false);
    _releaseEscape = false;
  }
  while (_next < _script.steps.size() && !Failed()) {
    // A failed step also returns false; the loop condition then fails at the next call, and the
    // quit request is made there.
    if (!Run(_script.steps[_next], engine)) return;
    ++_next;
    _stepStarted = false;
  }
  engine::Application::Quit();
}

bool ScriptRunner::Run(const ScriptStep& step, engine::Engine& engine) {
  using Kind = ScriptStep::Kind;
  const double now = engine.GetTime().realTime;
  switch (step.kind) {
    case Kind::Wait:
      if (!_stepStarted) _waitUntil = now + step.number;
      _stepStarted = true;
      // The small tolerance keeps a sum of frame times that lands just under the target from
      // costing one more frame.
      return now >= _waitUntil - 1e-9;
    case Kind::Frames:
      if (!_stepStarted) _framesLeft = static_cast<int64_t>(step.number);
      _stepStarted = true;
      // With frames 2 the count is seen as 2, 1 and 0, and the step is done at 0, after two
      // frames. With frames 0 it is done at once.
      return _framesLeft-- <= 0;
    case Kind::Tap: return Tap(step);
    case Kind::Play: return Play(step, engine);
    case Kind::Joystick:
      engine.GetInput().SetAxis("Horizontal", ScriptAxisSource, step.x);
      engine.GetInput().SetAxis("Vertical", ScriptAxisSource, step.y);
      return true;
    case Kind::Release:
      engine.GetInput().SetAxis("Horizontal", ScriptAxisSource, 0);
      engine.GetInput().SetAxis("Vertical", ScriptAxisSource, 0);
      return true;
    case Kind::KeyEscape:
      engine.GetInput().SetKey(engine::Key::Escape, true);
      _releaseEscape = true;
      return true;
    case Kind::Dump: return Dump(step);
    case Kind::Expect: return Expect(step);
    case Kind::Fight: return Fight(step, engine);
  }
  return true;
}

// Does not wait: a button that shows up later needs a wait or frames step before the tap.
bool ScriptRunner::Tap(const ScriptStep& step) {
  auto& ui = engine::Engine::Current().System<engine::UiSystem>();
  engine::Button* button = ui.FindButton(step.text);
  if (!button) {
    Fail(step, "no button named '" + step.text + "' is on screen");
    return false;
  }
  if (!ui.Click(*button)) {
    Fail(step, "the button '" + step.text + "' is covered or cannot be pressed");
    return false;
  }
  return true;
}

// True means only that the window was up, even if the OK button was not found or not pressed, so
// callers try again next frame.
bool ScriptRunner::AcceptPolicy() {
  if (!game::PolicyView::IsShown()) return false;
  auto& ui = engine::Engine::Current().System<engine::UiSystem>();
  if (engine::Button* ok = ui.FindButton(game::PolicyView::OkButtonName)) ui.Click(*ok);
  return true;
}

// As a player would: a privacy policy in the way is accepted first, and the menu it leads to
// waited for; otherwise the play button must be there now.
bool ScriptRunner::Play(const ScriptStep& step, engine::Engine& engine) {
  constexpr double LongestBoot = 30;  // seconds of game-loop time from the policy to the menu
  const double now = engine.GetTime().realTime;
  if (AcceptPolicy()) {
    _stepStarted = true;
    // Moved on in each frame that still shows the policy, so the 30 seconds count from the last
    // time it was seen.
    _waitUntil = now + LongestBoot;
    return false;
  }
  // Here _stepStarted means a policy was seen during this step. Without one, a missing play button
  // fails at once.
  if (!_stepStarted) return Tap(step);
  auto& ui = engine::Engine::Current().System<engine::UiSystem>();
  const std::vector<engine::Button*> reachable = ui.ReachableButtons();
  engine::Button* play = ui.FindButton(step.text);
  // A play button that exists but cannot be reached yet is waited for, where Tap would fail.
  if (play && std::find(reachable.begin(), reachable.end(), play) != reachable.end()) return ui.Click(*play);
  if (now < _waitUntil) return false;
  Fail(step,
       "the menu did not come up within " + std::to_string(static_cast<int>(LongestBoot)) + " s of accepting the privacy policy");
  return false;
}

bool ScriptRunner::Dump(const ScriptStep& step) {
  std::string error;
  if (!engine::WriteFileAtomically(step.text, game::DumpGameState().dump(2) + "\n", &error)) {
    Fail(step, "cannot write the dump: " + error);
    return false;
  }
  return true;
}

// The state is read afresh for each step, but no frame runs between steps that finish together; an
// effect that needs a frame shows only after a wait or frames step.
bool ScriptRunner::Expect(const ScriptStep& step) {
  if (const auto problem = CheckExpectation(game::DumpGameState(), step.text, step.op, step.value)) {
    Fail(step, *problem);
    return false;
  }
  return true;
}

bool ScriptRunner::Fight(const ScriptStep& step, engine::Engine& engine) {
  constexpr double LongestRound = 300;  // seconds of game-loop time
  const double now = engine.GetTime().realTime;
  if (AcceptPolicy()) return false;
  // Starts after the policy check, so time spent on a policy shown first is not part of the 300
  // seconds.
  if (!_stepStarted) _waitUntil = now + LongestRound;
  _stepStarted = true;
  // Tested before the time limit, so a round that ends just then still passes. Outside a round the
  // step is done at once.
  if (!game::GameManager::IsAwake() || game::GameManager::Instance().CurrentStateGame() != game::StateGameEnum::Game) {
    AutoPlayer::ReleaseStick(engine.GetInput());
    return true;
  }
  if (now >= _waitUntil) {
    Fail(step, "the round did not end within " + std::to_string(static_cast<int>(LongestRound)) + " s");
    return false;
  }
  _fighter.Steer(engine);
  return false;
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& problem) {
  _failure = "line " + std::to_string(step.line) + ": " + problem;
}

}  // namespace app
