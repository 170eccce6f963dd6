/*
 * Runs the engine frame by frame until a limit, a quit request or a signal ends the run, then
 * reports how the script fared.
 */
#include "app/FrameLoop.h"

#include <csignal>
#include <iostream>

#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"

namespace app {

namespace {

// A signal handler may do very little, so it only sets this flag, and the loop ends at its next
// check.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

bool LimitReached(const RunOptions& options, const engine::Engine& engine, int64_t frames) {
  if (options.frames && frames >= *options.frames) return true;
  // The small tolerance lets a time that rounding left just under the limit count as reached,
  // rather than costing an extra frame.
  return options.seconds && engine.GetTime().realTime >= *options.seconds - 1e-9;
}

}  // namespace

int64_t RunFrames(engine::Engine& engine, const RunOptions& options, PreparedRun& run, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  int64_t frames = 0;
  while (!interrupted && !engine::Application::IsQuitRequested() && !LimitReached(options, engine, frames)) {
    if (beforeFrame) beforeFrame();
    if (run.script) run.script->BeforeFrame(engine);
    if (run.autoplay) run.autoplay->BeforeFrame(engine);
    // The script or autoplayer may just have asked to quit; without this second check one more
    // frame would run.
    if (engine::Application::IsQuitRequested()) break;
    engine.Frame();
    ++frames;
    if (afterFrame) afterFrame();
  }
  engine.NotifyQuit();
  return frames;
}

int ScriptExitCode(const PreparedRun& run) {
  if (!run.script || !run.script->Failed()) return 0;
  std::cerr << "bladeisle: script " << run.script->Failure() << "\n";
  return 1;
}

}  // namespace app
