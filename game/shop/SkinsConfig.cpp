/*
 * Looks up skins by type with a linear search and reads the catalogue from JSON.
 */
#include "game/shop/SkinsConfig.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

const SkinInfo* SkinsConfig::Find(TypeSkinEnum type) const {
  for (const SkinInfo& info : _skinsInfos) {
    if (info.TypeSkin() == type) return &info;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, SkinsConfig& config) {
  engine::ReadField(json, "SkinsInfo", config._skinsInfos);
  engine::ReadField(json, "CostUnlock", config._costUnlock);
  // With no entries, SkinsController::IsAllSkinOpen would compare against 0 and report every skin
  // as open.
  if (config._skinsInfos.empty()) {
    throw nlohmann::json::other_error::create(501, "no skins", &FieldOrSelf(json, "SkinsInfo"));
  }
}

}  // namespace game
