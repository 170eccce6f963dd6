// bladeisle_crowd: the crowd scene of the peer engine's benchmark on this game's engine. Prints
// one JSON line per fighter count, with the peer's field names, so the two can be compared.
//   bladeisle_crowd [N ...] [--radius=R] [--obstacles=K] [--seed=S]     (N defaults to 10 30 100)

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/crowd/CrowdRun.h"
#include "engine/core/Log.h"

namespace {

int Usage(const std::string& bad) {
  std::cerr << "bladeisle_crowd: bad argument '" << bad
            << "'; usage: bladeisle_crowd [N ...] [--radius=R] [--obstacles=K] [--seed=S]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  crowd::SceneRules rules;
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    try {
      size_t used = 0;
      if (arg.rfind("--radius=", 0) == 0) {
        rules.radius = std::stof(arg.substr(9), &used);
        used += 9;
      } else if (arg.rfind("--obstacles=", 0) == 0) {
        rules.obstacles = std::stoi(arg.substr(12), &used);
        used += 12;
      } else if (arg.rfind("--seed=", 0) == 0) {
        rules.seed = std::stoi(arg.substr(7), &used);
        used += 7;
      } else {
        counts.push_back(std::stoi(arg, &used));
        if (counts.back() < 1) return Usage(arg);
      }
      if (used != arg.size()) return Usage(arg);
    } catch (const std::logic_error&) {
      return Usage(arg);
    }
  }
  if (counts.empty()) counts = {10, 30, 100};
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  for (int n : counts) std::cout << crowd::RunCrowd(n, rules).dump() << std::endl;
  return 0;
}
