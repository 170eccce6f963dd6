/*
 * Checks layering by reading text alone: no include target is resolved to a file on disk.
 * ReadGameLayers takes the layer order from the architecture document and ReadIncludes collects
 * the include lines; both results go into FindViolations, and Describe turns one finding into a
 * message. FindViolations opens no files itself, so it works equally on hand-made includes. A
 * layer's position in the list is its rank, and a higher rank means a higher layer.
 */
#include "tests/layering/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace layering {
namespace {

// The first component of a project path ("game" for "game/ui/GUIController.h"), empty for a
// system header.
std::string TopFolder(const std::string& path) {
  // Whatever precedes the first slash counts as the folder, so "SDL2/SDL.h" gives "SDL2", while
  // "SDL.h" gives an empty string.
  const size_t slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The game layer of a path under game/ ("ui" for "game/ui/screens/ScreenMenu.h").
std::string GameLayer(const std::string& path) {
  // For the path above, begin is 5 and end is 7, which cuts out "ui". A file directly under game/
  // has no second slash and gets an empty layer, which no list contains.
  const size_t begin = path.find('/') + 1;
  const size_t end = path.find('/', begin);
  return end == std::string::npos ? std::string() : path.substr(begin, end - begin);
}

// With a start position of 0, rfind can match only at index 0, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Libraries only the engine may name: the platform layer, the renderer's GL loader, physics
// and navigation.
bool IsEngineOnlyLibrary(const std::string& target) {
  // Entries ending in a slash match an include folder; the others match the start of a name, so
  // "bt" covers "btBulletDynamicsCommon.h" and "Detour" covers "DetourNavMesh.h".
  static const std::vector<std::string> prefixes = {"SDL",
                                                    "SDL2/",
                                                    "epoxy/",
                                                    "GL/",
                                                    "GLES",
                                                    "KHR/",
                                                    "bt",
                                                    "LinearMath/",
                                                    "BulletCollision/",
                                                    "BulletDynamics/",
                                                    "bullet/",
                                                    "Recast",
                                                    "Detour",
                                                    "recastnavigation/"};
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) { return StartsWith(target, prefix); });
}

// An engine header in a folder of internals ("engine/nav/detail/NavConfig.h").
bool IsEngineInternal(const std::string& target) {
  if (TopFolder(target) != "engine") return false;
  // Both slashes are part of the pattern: the folder may sit at any depth, but a header merely
  // named detail.h does not match.
  static const std::regex internalFolder(R"(/detail/)");
  return std::regex_search(target, internalFolder);
}

// The generic form uses '/' on Windows too, which TopFolder and GameLayer rely on to split paths.
std::string ToGenericRelative(const std::filesystem::path& path, const std::filesystem::path& root) {
  return std::filesystem::relative(path, root).generic_string();
}

}  // namespace

std::vector<std::string> ReadGameLayers(const std::filesystem::path& architectureDoc) {
  std::ifstream in(architectureDoc);
  if (!in) throw std::runtime_error(architectureDoc.string() + ": cannot be read");
  // "2. `game/ui/` the screens" yields "ui". Only the order of the lines counts; the item numbers
  // are not compared.
  static const std::regex item(R"(^\d+\.\s+`game/([A-Za-z0-9_]+)/`)");
  std::vector<std::string> layers;
  std::string line;
  std::smatch match;
  while (std::getline(in, line)) {
    if (std::regex_search(line, match, item)) layers.push_back(match[1]);
  }
  // An empty list would give every layer rank -1 and blame each include between game files instead
  // of the document.
  if (layers.empty()) {
    throw std::runtime_error(architectureDoc.string() + ": no list of game layers (numbered items starting with `game/NAME/`)");
  }
  return layers;
}

std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders) {
  // Spaces around '#' are accepted, but a line starting with "//" is not. Nothing is preprocessed,
  // so includes in inactive #if branches count too.
  static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
  std::vector<Include> includes;
  for (const std::string& folder : folders) {
    std::vector<std::filesystem::path> files;
    // Throws std::filesystem::filesystem_error when the folder does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run within each folder.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      std::ifstream in(path);
      std::string line;
      std::smatch match;
      for (int number = 1; std::getline(in, line); ++number) {
        if (std::regex_search(line, match, includeLine)) {
          includes.push_back({ToGenericRelative(path, root), number, match[1]});
        }
      }
    }
  }
  return includes;
}

// Each include yields at most one violation: the first rule that matches ends its checks, so the
// order of the tests decides which message appears.
std::vector<Violation> FindViolations(const std::vector<Include>& includes, const std::vector<std::string>& gameLayers) {
  const auto rank = [&](const std::string& layer) {
    const auto found = std::find(gameLayers.begin(), gameLayers.end(), layer);
    return found == gameLayers.end() ? -1 : static_cast<int>(found - gameLayers.begin());
  };
  std::vector<Violation> violations;
  for (const Include& include : includes) {
    const std::string from = TopFolder(include.file);
    const std::string to = TopFolder(include.target);
    // Engine sources are settled here, before the library and internals rules, which therefore
    // bind only code outside the engine.
    if (from == "engine") {
      if (to == "game" || to == "app") violations.push_back({include, "the engine knows neither the game nor the app"});
      continue;
    }
    if (IsEngineOnlyLibrary(include.target)) {
      violations.push_back({include, "only the engine uses SDL, OpenGL, Bullet and Recast/Detour"});
      continue;
    }
    if (IsEngineInternal(include.target)) {
      violations.push_back({include, "an engine internal; use the engine's public headers"});
      continue;
    }
    // From here on only game sources matter; the app may include any game layer.
    if (from != "game") continue;
    if (to == "app") {
      violations.push_back({include, "the app is above the game"});
      continue;
    }
    if (to != "game") continue;
    const std::string fromLayer = GameLayer(include.file);
    const std::string toLayer = GameLayer(include.target);
    // Unlisted layers must be caught before the comparison, where -1 would pass for the lowest
    // layer. If both sides are unlisted, the including side is named.
    if (rank(fromLayer) < 0 || rank(toLayer) < 0) {
      const std::string& unlisted = rank(fromLayer) < 0 ? fromLayer : toLayer;
      violations.push_back({include, "game/" + unlisted + "/ is not in the layer list of docs/ARCHITECTURE.md"});
      continue;
    }
    // Equal ranks pass, so a layer may include itself. With core, combat, ui, an include of ui
    // from core compares 2 > 0 and is reported.
    if (rank(toLayer) > rank(fromLayer)) {
      violations.push_back({include, toLayer + " is above " + fromLayer});
    }
  }
  return violations;
}

std::string Describe(const Violation& violation) {
  return violation.include.file + ":" + std::to_string(violation.include.line) + ": includes " + violation.include.target + " (" +
         violation.rule + ")";
}

}  // namespace layering
