/*
 * Loads the table from world look to location assets, fetching each ObjectsLocationConfig while
 * its entry is parsed, and rejects a table that leaves a look out.
 */
#include "game/arena/config/WorldConfig.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Resources.h"
#include "game/core/ConfigJson.h"

namespace game {

const WorldData* WorldConfig::GetDataWorld(TypeLevelEnum typeLevel) const {
  for (const WorldData& data : _worldsData) {
    if (data.TypeLevel() == typeLevel) return &data;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, WorldData& data) {
  engine::ReadField(json, "_typeLevel", data._typeLevel);
  std::string name;
  ReadAssetName(json, "_objectsLocationConfig", name);
  if (name.empty()) throw nlohmann::json::other_error::create(501, "needs an _objectsLocationConfig", &json);
  // Only a pointer to the cached asset is kept, so the record must not outlive the cache's copy.
  data._objectsLocationConfig = &engine::Resources::Load<ObjectsLocationConfig>(name);
}

void from_json(const nlohmann::json& json, WorldConfig& config) {
  engine::ReadField(json, "_worldsData", config._worldsData);
  for (int look = 0; look < LevelLookCount; ++look) {
    const auto type = static_cast<TypeLevelEnum>(look);
    // Once this loop passes, GetDataWorld() finds an entry for each named look. Duplicates are
    // accepted, and the first one wins.
    if (config.GetDataWorld(type)) continue;
    throw nlohmann::json::other_error::create(501, "no entry for " + TypeLevelName(type), &FieldOrSelf(json, "_worldsData"));
  }
}

}  // namespace game
