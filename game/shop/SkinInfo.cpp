/*
 * Reads one skin entry from JSON and throws on a missing template, a missing type or a negative
 * weight.
 */
#include "game/shop/SkinInfo.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

void from_json(const nlohmann::json& json, SkinInfo& info) {
  engine::ReadField(json, "Skin", info._skin);
  if (info._skin.empty()) throw nlohmann::json::other_error::create(501, "needs a Skin template", &json);
  // Checked by presence, since an absent type would otherwise pass unnoticed as Default. A Chance
  // of 0 is accepted; only negative weights are refused.
  if (!json.contains("TypeSkin")) throw nlohmann::json::other_error::create(501, "needs a TypeSkin", &json);
  engine::ReadField(json, "TypeSkin", info._typeSkin);
  engine::ReadField(json, "SkinSprite", info._skinSprite);
  engine::ReadField(json, "SkinLockSprite", info._skinLockSprite);
  engine::ReadField(json, "Chance", info._chance);
  if (info._chance < 0) throw nlohmann::json::other_error::create(501, "Chance: negative", &FieldOrSelf(json, "Chance"));
}

}  // namespace game
