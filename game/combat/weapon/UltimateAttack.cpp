/*
 * Keeps a fighter's charge and shows each change on the indicator, if there is one. StartUltimate
 * here just stores the duration and the end callback; running the spin is left to the derived
 * class.
 */
#include "game/combat/weapon/UltimateAttack.h"

#include <algorithm>

#include "game/combat/weapon/UltimateIndicator.h"
#include "game/combat/weapon/WeaponMelee.h"

namespace game {

void UltimateAttack::Start() {
  // The component starts out disabled and stays so until something enables it.
  SetEnabled(false);
  _indexSoundSpecialAttack = -1;
}

void UltimateAttack::Init(float baseAddcharge, WeaponMelee* weaponMelee) {
  _baseAddcharge = baseAddcharge;
  _weapon = weaponMelee;
  if (_indicator) _indicator->Init(weaponMelee);
}

void UltimateAttack::IncreaseCharge(float value) {
  // A charge of 95 plus 10 stops at 100, and a negative value lowers it no further than 0. The
  // `false` below picks the overload that takes a charge, not a weapon's reach, and leaves out the
  // completion effect.
  _charge = std::clamp(_charge + value, 0.0f, MaxCharge);
  if (_indicator) _indicator->UpdateSize(_charge, false);
}

void UltimateAttack::StartUltimate(float duration, std::function<void()> onEnd) {
  _baseDuration = duration;
  _onEnd = std::move(onEnd);
}

// Fills the charge and raises the flag, but does not itself start a spin.
void UltimateAttack::StartInfinityUltimate() {
  _isInfinity = true;
  _charge = MaxCharge;
  if (_indicator) _indicator->UpdateSize(MaxCharge, false);
}

}  // namespace game
