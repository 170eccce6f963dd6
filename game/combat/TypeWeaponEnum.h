#pragma once
// The weapon kinds. `Random` is no weapon of its own: a fighter configured with it gets one
// drawn from the whole catalogue each time it is set up.

#include <cstdint>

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

}  // namespace game
