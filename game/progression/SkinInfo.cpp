/*
 * Builds one skin entry from JSON, turning the skin's name into its enum value through a table.
 * The template and the type are required and the chance may not be negative; a breach throws with
 * the JSON concerned attached.
 */
#include "game/progression/SkinInfo.h"

#include "engine/core/JsonFields.h"
#include "game/arena/ConfigJson.h"

namespace game {

namespace {

// A new skin needs a row here and in the table of TypeSkinEnum.cpp, since each reader looks only
// at its own.
constexpr EnumName<TypeSkinEnum> SkinNames[] = {
    {TypeSkinEnum::Default, "Default"},           {TypeSkinEnum::SkinBeachDude, "SkinBeachDude"},
    {TypeSkinEnum::SkinDeMorda, "SkinDeMorda"},   {TypeSkinEnum::SkinFlush, "SkinFlush"},
    {TypeSkinEnum::SkinJohnWeek, "SkinJohnWeek"}, {TypeSkinEnum::SkinMonk, "SkinMonk"},
    {TypeSkinEnum::SkinPolice, "SkinPolice"},     {TypeSkinEnum::SkinRed, "SkinRed"},
    {TypeSkinEnum::SkinStormtrooper, "SkinStormtrooper"},
};

}  // namespace

void from_json(const nlohmann::json& json, SkinInfo& info) {
  engine::ReadField(json, "Skin", info._skin);
  if (info._skin.empty()) throw nlohmann::json::other_error::create(501, "needs a Skin template", &json);
  if (!json.contains("TypeSkin")) throw nlohmann::json::other_error::create(501, "needs a TypeSkin", &json);
  EnumFromJson(json.at("TypeSkin"), info._typeSkin, SkinNames, "TypeSkinEnum");
  engine::ReadField(json, "SkinSprite", info._skinSprite);
  engine::ReadField(json, "SkinLockSprite", info._skinLockSprite);
  engine::ReadField(json, "Chance", info._chance);
  if (info._chance < 0) throw nlohmann::json::other_error::create(501, "Chance: negative", &FieldOrSelf(json, "Chance"));
}

}  // namespace game
