/*
 * Finds, reads and caches JSON assets under one root folder, and reports failures as AssetError
 * with the file's path in front. Load calls ReadJson when the cache has no entry and passes
 * conversion errors to Fail. The root, the cache and the declared list are function-local statics,
 * so they exist whenever they are first used, even during static initialization.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root = "assets";
  return root;
}

// nlohmann's diagnostic messages read "[json.exception.type_error.302] (/_offset/1) type must be
// number, but is string"; the reader wants "field /_offset/1: type must be number, but is string".
std::string DescribeJsonError(const std::string& what) {
  std::string text = what;
  if (text.rfind("[json.exception.", 0) == 0) {
    const auto close = text.find("] ");
    if (close != std::string::npos) text = text.substr(close + 2);
  }
  if (!text.empty() && text.front() == '(') {
    const auto close = text.find(") ");
    // Cuts out the text between the parentheses: in "(/_offset/1) type" close is 11, so ten
    // characters from index 1 give "/_offset/1".
    if (close != std::string::npos) return "field " + text.substr(1, close - 1) + ": " + text.substr(close + 2);
  }
  return text;
}

}  // namespace

// Assets already cached stay as they are; a new root affects only names loaded afterwards, unless
// ClearCache is called.
void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::filesystem::path Resources::PathOf(const std::string& name) { return Root() / (name + ".json"); }

bool Resources::Exists(const std::string& name) { return std::filesystem::is_regular_file(PathOf(name)); }

std::string Resources::LoadText(const std::string& file) {
  const auto path = Root() / file;
  // Binary mode keeps line endings as they are in the file on every platform.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw AssetError(path.string() + ": asset not found");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

nlohmann::json Resources::ReadJson(const std::string& name) {
  const auto path = PathOf(name);
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw AssetError(path.string() + ": asset not found");
  try {
    return nlohmann::json::parse(stream);
  } catch (const std::exception& error) {
    throw AssetError(path.string() + ": " + DescribeJsonError(error.what()));
  }
}

void Resources::Fail(const std::string& name, const std::exception& error) {
  // Keeps the message of an AssetError raised while converting, for example by a nested Load,
  // instead of putting this asset's path before it.
  if (dynamic_cast<const AssetError*>(&error)) throw AssetError(error.what());
  throw AssetError(PathOf(name).string() + ": " + DescribeJsonError(error.what()));
}

void Resources::LoadDeclared() {
  // Runs in order of declaration. A loader must not call Declare, since growing the vector would
  // invalidate this loop.
  for (const auto& [name, load] : Declared()) load();
}

// The cache owns the loaded values, so references returned by Load dangle after this.
void Resources::ClearCache() { Cache().clear(); }

std::map<std::string, Resources::Entry>& Resources::Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

std::vector<std::pair<std::string, std::function<void()>>>& Resources::Declared() {
  static std::vector<std::pair<std::string, std::function<void()>>> declared;
  return declared;
}

}  // namespace engine
