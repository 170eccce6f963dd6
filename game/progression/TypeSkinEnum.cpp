/*
 * Converts a skin's JSON value to its enum value by handing a name table to the shared enum
 * reader.
 */
#include "game/progression/TypeSkinEnum.h"

#include "game/core/ConfigJson.h"

namespace game {
namespace {

// Assets use these spellings, so changing a string here breaks the assets that still contain the
// old one.
constexpr EnumName<TypeSkinEnum> Names[] = {
    {TypeSkinEnum::Default, "Default"},
    {TypeSkinEnum::SkinBeachDude, "SkinBeachDude"},
    {TypeSkinEnum::SkinDeMorda, "SkinDeMorda"},
    {TypeSkinEnum::SkinFlush, "SkinFlush"},
    {TypeSkinEnum::SkinJohnWeek, "SkinJohnWeek"},
    {TypeSkinEnum::SkinMonk, "SkinMonk"},
    {TypeSkinEnum::SkinPolice, "SkinPolice"},
    {TypeSkinEnum::SkinRed, "SkinRed"},
    {TypeSkinEnum::SkinStormtrooper, "SkinStormtrooper"},
};

}  // namespace

void from_json(const nlohmann::json& json, TypeSkinEnum& value) { EnumFromJson(json, value, Names, "TypeSkinEnum"); }

}  // namespace game
