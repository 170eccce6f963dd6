/*
 * Runs the game on a virtual clock, with no pacing and no platform events, and returns the exit
 * code. A display is opened off screen only when a screenshot is wanted.
 */
#include "app/HeadlessRunner.h"

#include <iostream>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"

namespace app {

int RunHeadless(const RunOptions& options, const char* argv0) {
  engine::Engine engine(std::make_unique<engine::VirtualClock>());
  // No window, no one to read a browser: a link is only noted.
  engine::Application::SetUrlOpener([](const std::string& url) {
    engine::Log::Info("Headless: not opening " + url);
    return true;
  });
  std::unique_ptr<Display> display;
  // --window therefore has an effect here only together with --screenshot.
  if (options.screenshot) {
    std::string error;
    display = OpenDisplay(engine, true, options.window, error);
    if (!display) {
      std::cerr << "bladeisle: cannot draw off screen for the screenshot: " << error << "\n";
      return 1;
    }
  }
  PreparedRun run = PrepareRun(options, engine, argv0);
  if (!run.error.empty()) {
    std::cerr << "bladeisle: " << run.error << "\n";
    return 1;
  }
  // Both callbacks are empty, and RunFrames skips empty ones.
  RunFrames(engine, options, run, {}, {});
  // The display cannot be null here, because a screenshot run whose display failed to open has
  // already returned.
  if (options.screenshot && !WriteScreenshot(*display->renderer, *options.screenshot)) return 1;
  return ScriptExitCode(run);
}

}  // namespace app
