#pragma once
// A bonus bot stands in reach of the player while it hesitates and swings; the previous state's
// finish already stopped it.

#include "game/combat/ai/EnemyState.h"

namespace game {

class AttackBonusState final : public EnemyState {
 public:
  AttackBonusState() : EnemyState(EnemyStateType::Attack) {}
};

}  // namespace game
