/*
 * Breaks a box by switching its collider off and tweening its scale down; Awake() sets both back.
 */
#include "game/arena/obstacles/BoxObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game {

void BoxObstacle::Awake() {
  _isDeath = false;
  if (_collider) _collider->SetEnabled(true);
  engine::Tween::ScaleTo(GetTransform(), 1.0f, 0.0f);
}

std::optional<InfoDamage> BoxObstacle::GetDamage() {
  _isDeath = true;
  // The shrunken box stays in the scene, so its collider has to go or it would still be found by
  // hits.
  if (_collider) _collider->SetEnabled(false);
  engine::Tween::ScaleTo(GetTransform(), BrokenScale, ShrinkSeconds, {.ease = engine::Ease::OutBack});
  return _infoDamage;
}

}  // namespace game
