#include "app/HeadlessRunner.h"

#include <iostream>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameSetup.h"
#include "app/automation/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"

namespace app {

int RunHeadless(const RunOptions& options, const char* argv0) {
  engine::Engine engine(std::make_unique<engine::VirtualClock>());
  std::unique_ptr<Display> display;
  if (options.screenshot) {
    std::string error;
    display = OpenDisplay(engine, true, error);
    if (!display) {
      std::cerr << "bladeisle: cannot draw off screen for the screenshot: " << error << "\n";
      return 1;
    }
  }
  std::string scriptError;
  std::unique_ptr<ScriptRunner> script = LoadScript(options, scriptError);
  if (options.script && !script) {
    std::cerr << "bladeisle: " << scriptError << "\n";
    return 1;
  }
  if (std::string error = PrepareRun(options, engine, argv0); !error.empty()) {
    std::cerr << "bladeisle: " << error << "\n";
    return 1;
  }
  RunFrames(engine, options, script.get(), {}, {});
  if (options.screenshot && !WriteScreenshot(*display->renderer, *options.screenshot)) return 1;
  return ScriptExitCode(script.get());
}

}  // namespace app
