#pragma once
// The skins a player fighter can wear; saved as their integer values.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class TypeSkinEnum : int32_t {
  Default = 0,
  SkinBeachDude = 1,
  SkinDeMorda = 2,
  SkinFlush = 3,
  SkinJohnWeek = 4,
  SkinMonk = 5,
  SkinPolice = 6,
  SkinRed = 7,
  SkinStormtrooper = 8,
};

// Every skin, in value order.
inline constexpr TypeSkinEnum EverySkin[] = {TypeSkinEnum::Default,         TypeSkinEnum::SkinBeachDude,
                                             TypeSkinEnum::SkinDeMorda,     TypeSkinEnum::SkinFlush,
                                             TypeSkinEnum::SkinJohnWeek,    TypeSkinEnum::SkinMonk,
                                             TypeSkinEnum::SkinPolice,      TypeSkinEnum::SkinRed,
                                             TypeSkinEnum::SkinStormtrooper};

// An asset names the value ("Default") or gives its number; anything else is refused with the field's path.
void from_json(const nlohmann::json& json, TypeSkinEnum& value);

}  // namespace game
