#pragma once
// The bot is dead and does nothing more.

#include "game/combat/ai/EnemyState.h"

namespace game {

class DeathState final : public EnemyState {
 public:
  DeathState() : EnemyState(EnemyStateType::Death) {}
};

}  // namespace game
