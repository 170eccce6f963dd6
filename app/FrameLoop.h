#pragma once
// The loop both ways of running share: frames until the run's limits are reached, the game
// asks to quit or the process is interrupted.

#include <functional>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

struct PreparedRun;

// Runs frames; `beforeFrame` (platform events) and `afterFrame` (pacing) may be empty. The
// run's script and autoplayer act before each frame, and either ends the run when it is done.
// Ends with the quit notification, so pending saves are written. Returns the frames run.
int64_t RunFrames(engine::Engine& engine, const RunOptions& options, PreparedRun& run, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame);

// 0 when the script (if any) ran to its end, else 1 with the failing line on stderr.
int ScriptExitCode(const PreparedRun& run);

}  // namespace app
