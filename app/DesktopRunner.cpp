/*
 * Plays the game in a window in real time and turns the outcome into an exit code. RunDesktop
 * builds the engine, display, sound and input, has PrepareRun load the game, then hands control to
 * RunFrames, which pumps input before each frame and lets FramePacer wait after it. The engine is
 * declared first and so destroyed last, after the display and input that work with it.
 */
#include "app/DesktopRunner.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/notifications/DesktopNotifier.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace app {

namespace {

// Sleeps off what is left of the frame when the swap did not wait for the display.
class FramePacer {
 public:
  // Waits until one period after the previous frame's mark. At a rate of 60 the period is about
  // 16.7 ms, so a frame that took 5 ms sleeps for roughly 11.7 ms.
  void Wait() {
    const int rate = engine::Engine::Current().GetTime().PacedFrameRate();
    const auto period = std::chrono::duration<double>(1.0 / rate);
    const auto next = _last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
    const auto now = std::chrono::steady_clock::now();
    if (now < next) std::this_thread::sleep_until(next);
    // On time, the mark advances by exactly one period, so late wake-ups do not add up. After a
    // slow frame it restarts from now, so the loop does not rush through frames to catch up.
    _last = std::max(next, now);
  }

 private:
  std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace

std::string NoWindowMessage(const std::string& error, const char* argv0) {
  const char* launcher = std::getenv("BLADEISLE_COMMAND");
  // A variable that is set but empty counts as unset.
  const std::string command = launcher && *launcher ? launcher : argv0;
  return "bladeisle: no window could be opened (" + error + "); try " + command + " --headless, or xvfb-run " + command +
         " for a window without a display";
}

int RunDesktop(const RunOptions& options, const char* argv0) {
  engine::Engine engine(std::make_unique<engine::MonotonicClock>());
  std::string error;
  std::unique_ptr<Display> display = OpenDisplay(engine, false, options.window, error);
  if (!display) {
    std::cerr << NoWindowMessage(error, argv0) << "\n";
    return 1;
  }
  engine::SoundManager::Instance().SetBackend(engine::CreateAudioBackend());
  engine::SdlInput input;
  input.Attach(*display->window, engine.GetInput());
  PreparedRun run = PrepareRun(options, engine, argv0);
  if (!run.error.empty()) {
    std::cerr << "bladeisle: " << run.error << "\n";
    return 1;
  }
  // Only the played game reaches the desktop: headless runs keep their reminders to themselves.
  engine::DeviceServices& device = engine::DeviceServices::Instance();
  device.SetNotificationBackend(std::make_unique<engine::DesktopNotifier>(engine::Application::ProductName(),
                                                                          engine::DataDirectory::Path() / "reminders.lock"));
  device.SetRumbleMotor(&input);
  FramePacer pacer;
  RunFrames(
      engine, options, run,
      [&] {
        input.Pump(engine);
        if (engine.GetInput().GetKeyDown(engine::Key::F11)) display->window->ToggleFullscreen();
      },
      [&] { pacer.Wait(); });
  device.SetRumbleMotor(nullptr);  // the input goes before the engine
  // Taken while the display still exists. With no screenshot asked for this counts as success; a
  // failed write makes the exit code 1 whatever the script did.
  const bool shot = !options.screenshot || WriteScreenshot(*display->renderer, *options.screenshot);
  // The mixer closes before SDL does: the engine and its sound manager go first.
  engine::SoundManager::Instance().SetBackend(nullptr);
  return shot ? ScriptExitCode(run) : 1;
}

}  // namespace app
