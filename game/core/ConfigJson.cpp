/*
 * Reads asset references out of configuration JSON: engine::ReadField fills the strings, then the
 * names under a present key are looked up in engine::Resources, and an unknown one throws.
 */
#include "game/core/ConfigJson.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Resources.h"

namespace game {
namespace {

void CheckAssetExists(const nlohmann::json& element) {
  const std::string& name = element.get_ref<const std::string&>();
  if (name.empty() || engine::Resources::Exists(name)) return;
  throw nlohmann::json::other_error::create(501, "no asset named \"" + name + "\"", &element);
}

}  // namespace

void ReadAssetName(const nlohmann::json& object, const char* key, std::string& name) {
  engine::ReadField(object, key, name);
  // An absent key checks nothing, so a default already in `name` goes unverified.
  if (object.contains(key)) CheckAssetExists(object.at(key));
}

void ReadAssetNames(const nlohmann::json& object, const char* key, std::vector<std::string>& names) {
  engine::ReadField(object, key, names);
  if (!object.contains(key)) return;
  for (const nlohmann::json& element : object.at(key)) CheckAssetExists(element);
}

}  // namespace game
