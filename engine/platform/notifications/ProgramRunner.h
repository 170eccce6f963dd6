#pragma once
// Runs another program and waits a bounded time for it: started directly (no shell, each argument
// passed as it stands), its input and output on /dev/null. A program still running at the
// deadline is killed.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The exit code, or nothing when the program could not start, was killed or died of a signal.
std::optional<int> RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

// How the session services run their commands; tests record them instead.
using ProgramRunner = std::function<std::optional<int>(const std::vector<std::string>& argv)>;

}  // namespace engine
