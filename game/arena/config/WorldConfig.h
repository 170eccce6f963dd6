#pragma once
// The asset "config/WorldConfig": which ObjectsLocationConfig dresses each world look.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/arena/config/ObjectsLocationConfig.h"
#include "game/arena/config/TypeLevelEnum.h"

namespace game {

struct WorldData {
 public:
  TypeLevelEnum TypeLevel() const { return _typeLevel; }
  // Loaded with this record and owned by the resource cache.
  const ObjectsLocationConfig* ObjectLocationConfig() const { return _objectsLocationConfig; }

  friend void from_json(const nlohmann::json& json, WorldData& data);

 private:
  TypeLevelEnum _typeLevel = TypeLevelEnum::Loc1;
  const ObjectsLocationConfig* _objectsLocationConfig = nullptr;
};

struct WorldConfig {
 public:
  static constexpr const char* AssetName = "config/WorldConfig";

  const std::vector<WorldData>& WorldsData() const { return _worldsData; }

  // The first entry of that look. Loading refuses a WorldConfig that lacks one of the five
  // looks, since levels past the end of the list show them all in turn.
  const WorldData* GetDataWorld(TypeLevelEnum typeLevel) const;

  friend void from_json(const nlohmann::json& json, WorldConfig& config);

 private:
  std::vector<WorldData> _worldsData;
};

}  // namespace game
