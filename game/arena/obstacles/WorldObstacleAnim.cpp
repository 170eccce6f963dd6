/*
 * Drives a bool animator parameter from the base class's hooks: off on waking, on when the
 * obstacle breaks.
 */
#include "game/arena/obstacles/WorldObstacleAnim.h"

#include "engine/anim/Animator.h"

namespace game {

void WorldObstacleAnim::Awake() {
  WorldObstacle::Awake();
  if (_animator) _animator->SetBool(_deathKey, false);
}

void WorldObstacleAnim::OnBreak() {
  if (_animator) _animator->SetBool(_deathKey, true);
}

}  // namespace game
