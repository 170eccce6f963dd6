#pragma once
// The desktop game: a window, sound, mouse, touch, keyboard and gamepad, real time paced to
// the target frame rate.

#include <string>

#include "app/CommandLine.h"

namespace app {

// What to tell a player whose window would not open: why, and the two ways to run anyway, in the
// command they typed (the launcher script names itself in BLADEISLE_COMMAND; else argv0).
std::string NoWindowMessage(const std::string& error, const char* argv0);

// The process exit code: 0 on a clean run, 1 when no window (or the game) could start.
int RunDesktop(const RunOptions& options, const char* argv0);

}  // namespace app
