#pragma once
// The loop both ways of running share: frames until the run's limits are reached, the game
// asks to quit or the process is interrupted.

#include <functional>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Runs frames; `beforeFrame` (platform events) and `afterFrame` (pacing) may be empty.
// Ends with the quit notification, so pending saves are written. Returns the frames run.
int64_t RunFrames(engine::Engine& engine, const RunOptions& options, const std::function<void()>& beforeFrame,
                  const std::function<void()>& afterFrame);

}  // namespace app
