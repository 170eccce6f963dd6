#pragma once
// What every way of running the game does first: the data directory and the key-value store,
// the assets (checked), the seed, the scenes, and the first scene loaded.

#include <string>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// Empty on success, else a one-line reason naming the file or directory at fault.
std::string PrepareRun(const RunOptions& options, engine::Engine& engine, const char* argv0);

}  // namespace app
