/*
 * Maps the authored weapon names to their values and reads a weapon kind through the shared
 * EnumFromJson.
 */
#include "game/progression/TypeWeaponEnum.h"

#include "game/core/ConfigJson.h"

namespace game {
namespace {

// Random has a name here although EveryWeapon leaves it out, so an asset may ask for it.
constexpr EnumName<TypeWeaponEnum> Names[] = {
    {TypeWeaponEnum::SimpleSword, "SimpleSword"}, {TypeWeaponEnum::LongSword, "LongSword"},
    {TypeWeaponEnum::Machete, "Machete"},         {TypeWeaponEnum::Axe, "Axe"},
    {TypeWeaponEnum::Lightsaber, "Lightsaber"},   {TypeWeaponEnum::IceCream, "IceCream"},
    {TypeWeaponEnum::Lolipop, "Lolipop"},         {TypeWeaponEnum::Pan, "Pan"},
    {TypeWeaponEnum::Guitar, "Guitar"},           {TypeWeaponEnum::Random, "Random"},
};

}  // namespace

void from_json(const nlohmann::json& json, TypeWeaponEnum& value) { EnumFromJson(json, value, Names, "TypeWeaponEnum"); }

}  // namespace game
