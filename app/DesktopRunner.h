#pragma once
// The desktop game: a window, sound, mouse, touch, keyboard and gamepad, real time paced to
// the target frame rate.

#include "app/CommandLine.h"

namespace app {

// The process exit code: 0 on a clean run, 1 when no window (or the game) could start.
int RunDesktop(const RunOptions& options, const char* argv0);

}  // namespace app
