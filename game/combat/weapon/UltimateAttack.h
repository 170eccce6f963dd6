#pragma once
// A fighter's ultimate: a charge of 0..100 that grows with each bot it kills and, once full,
// turns its next swing into a timed spin. The concrete spin is UltimateMeleeAttack.

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class UltimateIndicator;
class WeaponMelee;

class UltimateAttack : public engine::Component {
 public:
  static constexpr float MaxCharge = 100;

  // The indicator lives in the fighter's tree; the clip is the looping spin sound, or none.
  void SetParts(UltimateIndicator* indicator, const engine::AudioClip* specialAttackAudioClip) {
    _indicator = indicator;
    _specialAttackAudioClip = specialAttackAudioClip;
  }

  // Whenever the fighter gets a weapon: charge per kill, and the weapon the disc spans.
  void Init(float baseAddcharge, WeaponMelee* weaponMelee);
  void AddCharge() { IncreaseCharge(_baseAddcharge); }
  void AddCharge(float value) { IncreaseCharge(value); }
  void IncreaseCharge(float value);
  virtual void StartUltimate(float duration, std::function<void()> onEnd);
  virtual void BreakUltimate() {}
  // The bonus level's spin: full and never running out.
  void StartInfinityUltimate();

  float Charge() const { return _charge; }
  bool IsInfinity() const { return _isInfinity; }
  int IndexSoundSpecialAttack() const { return _indexSoundSpecialAttack; }
  UltimateIndicator* Indicator() const { return _indicator; }

 protected:
  void Start() override;

  engine::Ref<WeaponMelee> _weapon;  // the one the spin swings
  UltimateIndicator* _indicator = nullptr;
  const engine::AudioClip* _specialAttackAudioClip = nullptr;
  int _indexSoundSpecialAttack = -1;
  float _baseDuration = 0;  // seconds of the current spin
  std::function<void()> _onEnd;
  float _charge = 0;
  float _baseAddcharge = 0;
  bool _isInfinity = false;
};

}  // namespace game
