#pragma once
// The round is over: the bot is frozen, and ordinary state changes are refused while it is current.

#include "game/combat/ai/EnemyState.h"

namespace game {

class RoundEndState final : public EnemyState {
 public:
  RoundEndState() : EnemyState(EnemyStateType::EndGame) {}
};

}  // namespace game
