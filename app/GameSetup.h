#pragma once
// What every way of running the game does first: the data directory and the key-value store,
// the assets (checked), the seed, the scenes, and the first scene loaded.

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/automation/AutoPlayer.h"
#include "app/automation/ScriptRunner.h"

namespace engine {
class Engine;
}

namespace app {

struct PreparedRun {
  std::string error;                     // empty on success, else a one-line reason naming the file at fault
  std::unique_ptr<ScriptRunner> script;  // the --script steps, when given
  std::unique_ptr<AutoPlayer> autoplay;  // the built-in player of --autoplay, when given
};

PreparedRun PrepareRun(const RunOptions& options, engine::Engine& engine, const char* argv0);

}  // namespace app
