#pragma once
// The two upgrades the player buys: movement speed and weapon length; saved as integers.

#include <cstdint>

namespace game {

enum class TypeUpgradeEnum : int32_t { Speed = 0, Length = 1 };

}  // namespace game
