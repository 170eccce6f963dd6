/*
 * Ties each upgrade's authored name to its value, so that an asset can be read through the shared
 * EnumFromJson.
 */
#include "game/progression/TypeUpgradeEnum.h"

#include "game/core/ConfigJson.h"

namespace game {
namespace {

constexpr EnumName<TypeUpgradeEnum> Names[] = {
    {TypeUpgradeEnum::Speed, "Speed"},
    {TypeUpgradeEnum::Length, "Length"},
};

}  // namespace

void from_json(const nlohmann::json& json, TypeUpgradeEnum& value) { EnumFromJson(json, value, Names, "TypeUpgradeEnum"); }

}  // namespace game
