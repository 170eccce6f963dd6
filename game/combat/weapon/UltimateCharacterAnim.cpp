/*
 * Drives the animator's spin and swing flags; without an animator the calls do nothing.
 */
#include "game/combat/weapon/UltimateCharacterAnim.h"

#include "engine/anim/Animator.h"

namespace game {

void UltimateCharacterAnim::StartUltimate() {
  if (_animator) _animator->SetBool(ULTIMATE_PARAM, true);
}

void UltimateCharacterAnim::EndUltimate() {
  if (_animator) _animator->SetBool(ULTIMATE_PARAM, false);
}

void UltimateCharacterAnim::SetAttackState(bool b, bool specialAttack) {
  if (!_animator) return;
  // `b` is ignored for a special swing, so (false, true) still raises the spin flag. EndUltimate
  // or a plain call lowers it.
  if (specialAttack) {
    _animator->SetBool(ULTIMATE_PARAM, true);
    return;
  }
  _animator->SetBool(ATTACK_PARAM, b);
  _animator->SetBool(ULTIMATE_PARAM, false);
}

}  // namespace game
