/*
 * Maps state values to fixed text for display.
 */
#include "game/combat/ai/EnemyStateType.h"

namespace game {

const char* EnemyStateTypeName(EnemyStateType type) {
  switch (type) {
    case EnemyStateType::Idle: return "Idle";
    case EnemyStateType::Move: return "Move";
    case EnemyStateType::Chase: return "Chase";
    case EnemyStateType::Attack: return "Attack";
    case EnemyStateType::Death: return "Death";
    case EnemyStateType::EndGame: return "EndGame";
  }
  // Reached by an integer cast that matches no enumerator, such as 6.
  return "?";
}

}  // namespace game
