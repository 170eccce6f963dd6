#pragma once
// A bot's animation; behaves as the player's.

#include "game/combat/weapon/UltimateCharacterAnim.h"

namespace game {

class AIAnim final : public UltimateCharacterAnim {};

}  // namespace game
