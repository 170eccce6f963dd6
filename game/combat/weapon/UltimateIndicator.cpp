/*
 * Shows the charge as a disc growing inside a back disc whose size follows the weapon's reach.
 * Charge updates and reach updates arrive separately, so the last charge is kept in _value and the
 * fill can be worked out again when the reach changes. A completed charge swaps the inner disc for
 * a particle effect until ResetIndicator swaps them back.
 */
#include "game/combat/weapon/UltimateIndicator.h"

#include "engine/audio/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/combat/weapon/WeaponMelee.h"

namespace game {

void UltimateIndicator::Init(WeaponMelee* weaponMelee) {
  // Must run before _weaponMelee is overwritten, as it needs the old weapon and its subscription;
  // otherwise the old weapon would go on resizing the discs.
  ReleaseWeapon();
  _weaponMelee = weaponMelee;
  if (weaponMelee) _subscription = weaponMelee->ChangeDistanceAttackAction.Subscribe([this](float scale) { UpdateSize(scale); });
  SetStartSize();
}

void UltimateIndicator::ReleaseWeapon() {
  // The weapon may already be gone, in which case there is nothing to unsubscribe from.
  if (WeaponMelee* weapon = _weaponMelee.Get()) weapon->ChangeDistanceAttackAction.Unsubscribe(_subscription);
  _weaponMelee.Reset();
  _subscription = 0;
}

void UltimateIndicator::SetFill(float scale) {
  if (_parts.indicator) _parts.indicator->SetLocalScale(glm::vec3(scale));
}

void UltimateIndicator::SetStartSize() {
  const WeaponMelee* weapon = _weaponMelee.Get();
  // With no weapon the reach counts as 0 and the back disc falls back to the base scale.
  _maxScale = _parts.baseScale + (weapon ? weapon->DistanceAttack() : 0.0f);
  if (_parts.back) _parts.back->SetLocalScale(glm::vec3(_maxScale));
  SetFill(_parts.minScale);
  _value = 0;
}

void UltimateIndicator::UpdateSize(float value, bool completeEvent) {
  _value = value;
  SetFill((_maxScale - _parts.minScale) / 100.0f * value);
  if (!completeEvent) return;
  if (_parts.chargeComplete) {
    _parts.chargeComplete->GetGameObject().SetActive(true);
    _parts.chargeComplete->Play();
  }
  if (_parts.indicator) _parts.indicator->GetGameObject().SetActive(false);
  if (_parts.completeChargeSound) engine::SoundManager::Instance().PlaySound(_parts.completeChargeSound);
}

// Takes a reach, not a charge. At charge 50 and a minimum scale of 1, a largest scale going from 5
// to 7 moves the fill from 2 to 3, so the charged share stays the same.
void UltimateIndicator::UpdateSize(float scale) {
  _maxScale = _parts.baseScale + scale;
  SetFill(_value * (_maxScale - _parts.minScale) / 100.0f);
  if (_parts.back) _parts.back->SetLocalScale(glm::vec3(_maxScale));
}

// Undoes the completion display, then empties the disc and reads the weapon's present reach again.
void UltimateIndicator::ResetIndicator() {
  if (_parts.indicator) _parts.indicator->GetGameObject().SetActive(true);
  if (_parts.chargeComplete) {
    _parts.chargeComplete->Stop();
    _parts.chargeComplete->GetGameObject().SetActive(false);
  }
  SetStartSize();
}

}  // namespace game
