/*
 * Turns a fighter's states into parameters and triggers of its animator. Bool parameters hold
 * until set back, while triggers fire once; without an animator the calls do nothing.
 */
#include "game/combat/fighter/CharacterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace game {

void CharacterAnim::Awake() {
  // An animator given through SetAnimator before waking is kept.
  if (!_animator) _animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
}

void CharacterAnim::SetMoveState() {
  if (_animator) _animator->SetBool(MOVE_PARAM, true);
}

void CharacterAnim::SetIdleState() {
  if (_animator) _animator->SetBool(MOVE_PARAM, false);
}

void CharacterAnim::SetEndGameState() {
  if (!_animator) return;
  // The flag would otherwise stay set behind the end trigger.
  _animator->SetBool(MOVE_PARAM, false);
  _animator->SetTrigger(END_PARAM);
}

void CharacterAnim::SetAttackState(bool b, bool /*specialAttack*/) {
  if (_animator) _animator->SetBool(ATTACK_PARAM, b);
}

void CharacterAnim::SetDeathState(bool b) {
  if (_animator) _animator->SetBool(DEATH_PARAM, b);
}

void CharacterAnim::Win() {
  if (_animator) _animator->SetTrigger(WIN_PARAM);
}

void CharacterAnim::SetSpeedAttack(float speed) {
  if (_animator) _animator->SetFloat(SPEED_ATTACK_PARAM, speed);
}

void CharacterAnim::Pause() {
  if (_animator) _animator->SetSpeed(0);
}

void CharacterAnim::Resume() {
  // Restores exactly 1, not the speed in force before Pause.
  if (_animator) _animator->SetSpeed(1);
}

void CharacterAnim::SetResetState() {
  if (_animator) _animator->SetTrigger(RESET_PARAM);
}

}  // namespace game
