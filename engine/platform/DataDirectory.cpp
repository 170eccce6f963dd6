/*
 * Works out a data directory and remembers the one in use for the whole process. FromEnvironment
 * only computes a path; Use creates and stores one, and Path is empty until Use has succeeded.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path& Current() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

std::filesystem::path DataDirectory::FromEnvironment(const std::string& applicationName) {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / applicationName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / applicationName;
  }
  // Last resort without either variable: a hidden folder in the working directory, ".game" for
  // "game".
  return std::filesystem::current_path() / ("." + applicationName);
}

bool DataDirectory::Use(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path)) {
    if (error) *error = "cannot create the data directory " + path.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  // Stored only after the checks, so a failed call keeps the previous directory.
  Current() = path;
  return true;
}

const std::filesystem::path& DataDirectory::Path() { return Current(); }

}  // namespace engine
