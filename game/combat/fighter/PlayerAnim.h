#pragma once
// The player fighter's animation.

#include "game/combat/weapon/UltimateCharacterAnim.h"

namespace game {

class PlayerAnim final : public UltimateCharacterAnim {};

}  // namespace game
