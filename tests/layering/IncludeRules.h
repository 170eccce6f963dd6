#pragma once
// The one-way rules between the project's top folders and between the game's layers, checked
// on the include lines of the sources: the engine knows neither the game nor the app; the game
// and the app reach SDL, OpenGL, Bullet, Recast/Detour and the engine's internals only through
// the engine's public headers; a game layer includes only itself and the layers below it, in
// the order docs/ARCHITECTURE.md lists them.

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Include {
  std::string file;    // relative to the source root, with '/' separators
  int line = 0;        // 1-based
  std::string target;  // as written between the quotes or angle brackets
};

struct Violation {
  Include include;
  std::string rule;
};

// The game's folders, lowest layer first, from the numbered list of `game/NAME/` items in the
// architecture document. Throws std::runtime_error naming the file when it cannot be read or
// holds no such list.
std::vector<std::string> ReadGameLayers(const std::filesystem::path& architectureDoc);

// Every include line of the .h and .cpp files under root/FOLDER for each folder.
std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders);

std::vector<Violation> FindViolations(const std::vector<Include>& includes, const std::vector<std::string>& gameLayers);

// "game/combat/Player.cpp:34: includes game/ui/GUIController.h (ui is above combat)"
std::string Describe(const Violation& violation);

}  // namespace layering
