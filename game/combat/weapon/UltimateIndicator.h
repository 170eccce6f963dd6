#pragma once
// The disc under a fighter: the back disc spans the weapon's reach, the fill disc grows with the
// ultimate's charge, and a burst goes off when the spin starts.

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class WeaponMelee;

struct UltimateIndicatorParts {
  float minScale = 0.2f;   // the fill disc right after a reset
  float baseScale = 0.6f;  // added to the weapon's reach to size the back disc
  engine::Transform* back = nullptr;
  engine::Transform* indicator = nullptr;
  engine::ParticleSystem* chargeComplete = nullptr;
  const engine::AudioClip* completeChargeSound = nullptr;
};

class UltimateIndicator final : public engine::Component {
 public:
  void SetParts(const UltimateIndicatorParts& parts) { _parts = parts; }

  void Init(WeaponMelee* weaponMelee);
  void SetStartSize();
  // Shows a charge of `value` (0..100); with `completeEvent`, the full burst.
  void UpdateSize(float value, bool completeEvent);
  // The weapon's reach changed to `scale`.
  void UpdateSize(float scale);
  void ResetIndicator();

  float Value() const { return _value; }
  float MaxScale() const { return _maxScale; }
  const UltimateIndicatorParts& Parts() const { return _parts; }

 protected:
  void OnDestroy() override { ReleaseWeapon(); }

 private:
  void ReleaseWeapon();
  void SetFill(float scale);

  UltimateIndicatorParts _parts;
  float _maxScale = 1;
  float _value = 0;
  engine::Ref<WeaponMelee> _weaponMelee;
  engine::Event<float>::Id _subscription = 0;
};

}  // namespace game
