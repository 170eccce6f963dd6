#pragma once
// The bot stands; the stop runs its swing test.

#include "game/combat/ai/EnemyState.h"

namespace game {

class IdleState final : public EnemyState {
 public:
  IdleState() : EnemyState(EnemyStateType::Idle) {}
};

}  // namespace game
