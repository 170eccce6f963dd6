#include "app/HeadlessRunner.h"

#include <csignal>
#include <iostream>

#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"

namespace app {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

bool LimitReached(const RunOptions& options, engine::Engine& engine, int64_t frames) {
  if (options.frames && frames >= *options.frames) return true;
  return options.seconds && engine.GetTime().realTime >= *options.seconds - 1e-9;
}

}  // namespace

int RunHeadless(const RunOptions& options, const char* argv0) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  engine::Engine engine(std::make_unique<engine::VirtualClock>());
  if (std::string error = PrepareRun(options, engine, argv0); !error.empty()) {
    std::cerr << "bladeisle: " << error << "\n";
    return 1;
  }
  int64_t frames = 0;
  while (!interrupted && !engine::Application::IsQuitRequested() && !LimitReached(options, engine, frames)) {
    engine.Frame();
    ++frames;
  }
  engine.NotifyQuit();
  return 0;
}

}  // namespace app
