#pragma once
// The game's private data directory: $XDG_DATA_HOME/bladeisle, else ~/.local/share/bladeisle,
// unless the command line names another one.

#include <filesystem>
#include <string>

namespace engine {

class DataDirectory {
 public:
  // The directory from the environment (XDG_DATA_HOME, HOME) for the given application name.
  static std::filesystem::path FromEnvironment(const std::string& applicationName);
  // Makes `path` the data directory, creating it; false with a reason when it cannot be created.
  static bool Use(const std::filesystem::path& path, std::string* error = nullptr);
  static const std::filesystem::path& Path();
};

}  // namespace engine
