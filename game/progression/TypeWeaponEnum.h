#pragma once
// The weapon kinds; saved as their integer values. Random stands for "draw one from the catalogue".

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class TypeWeaponEnum : int32_t {
  SimpleSword = 0,
  LongSword = 1,
  Machete = 2,
  Axe = 3,
  Lightsaber = 4,
  IceCream = 5,
  Lolipop = 6,
  Pan = 7,
  Guitar = 8,
  Random = 100,
};

// The weapons a fighter can hold (Random is a request, not a weapon).
inline constexpr TypeWeaponEnum EveryWeapon[] = {TypeWeaponEnum::SimpleSword, TypeWeaponEnum::LongSword,
                                                 TypeWeaponEnum::Machete,     TypeWeaponEnum::Axe,
                                                 TypeWeaponEnum::Lightsaber,  TypeWeaponEnum::IceCream,
                                                 TypeWeaponEnum::Lolipop,     TypeWeaponEnum::Pan,
                                                 TypeWeaponEnum::Guitar};

// An asset names the value ("SimpleSword") or gives its number; anything else is refused with the field's path.
void from_json(const nlohmann::json& json, TypeWeaponEnum& value);

}  // namespace game
