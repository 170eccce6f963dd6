#pragma once
// Runs the game without a window, sound or waiting: the virtual clock advances one frame's
// time per frame, as fast as the machine allows.

#include "app/CommandLine.h"

namespace app {

// The process exit code: 0 on a clean run, 1 when the game could not start.
int RunHeadless(const RunOptions& options, const char* argv0);

}  // namespace app
