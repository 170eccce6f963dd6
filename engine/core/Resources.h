#pragma once
// Configuration assets: JSON files under the asset root, loaded by name and cached for the run.
// A missing or malformed asset raises AssetError naming the file and the offending field; the app
// loads every declared asset before the first frame, so a broken one stops the start-up.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // "config/CameraConfig" reads <root>/config/CameraConfig.json into a T (through from_json).
  template <class T>
  static const T& Load(const std::string& name);
  // True when the JSON asset of that name exists.
  static bool Exists(const std::string& name);
  // The whole text of <root>/<file> (the file name with its extension).
  static std::string LoadText(const std::string& file);

  // Registers an asset to be loaded (and so checked) by LoadDeclared.
  template <class T>
  static void Declare(const std::string& name) {
    Declared().emplace_back(name, [name] { Load<T>(name); });
  }
  // Loads every declared asset; throws AssetError for the first broken one.
  static void LoadDeclared();

  static void ClearCache();

  // The path of a JSON asset and its parsed document; AssetError when missing or not JSON.
  static std::filesystem::path PathOf(const std::string& name);
  static nlohmann::json ReadJson(const std::string& name);
  // Turns a conversion failure into "<file>: <field>: <problem>".
  [[noreturn]] static void Fail(const std::string& name, const std::exception& error);

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> value;
  };
  static std::map<std::string, Entry>& Cache();
  static std::vector<std::pair<std::string, std::function<void()>>>& Declared();
};

template <class T>
const T& Resources::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) {
    if (it->second.type != std::type_index(typeid(T))) {
      throw AssetError(PathOf(name).string() + ": asset loaded before as another type");
    }
    return *static_cast<const T*>(it->second.value.get());
  }
  const nlohmann::json document = ReadJson(name);
  auto value = std::make_shared<T>();
  try {
    from_json(document, *value);
  } catch (const std::exception& error) {
    Fail(name, error);
  }
  cache.emplace(name, Entry{std::type_index(typeid(T)), value});
  return *value;
}

}  // namespace engine
