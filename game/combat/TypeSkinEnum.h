#pragma once
// The outfits a fighter can wear.

#include <cstdint>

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

}  // namespace game
