#pragma once
// A fighter's melee weapon, a child of its hand socket. While a swing's hit window is open,
// every damage receiver whose collider enters a blade trigger is hit (coins are ignored, and a
// bot's blade passes through bonus bots). The blade triggers are only in the physics world while
// the window is open: what already stood inside them when it opened has not entered. Owns the blade's size: a per-fighter base, a
// step per kill, a cap, and the reach (attack distance) that follows from it.

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/InfoDamage.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class WeaponAnimationTrigger;
class WeaponConfig;

// What a weapon template wires into its WeaponMelee; all parts live in the weapon's tree.
struct WeaponParts {
  std::vector<engine::Collider*> weaponTriggers;        // each carries a TriggerEventReceiver
  engine::Transform* baseMeleeTransform = nullptr;      // the shaft; its local y scale is the size
  engine::Transform* partEndMeleeTransform = nullptr;   // the tip mesh, kept unscaled
  engine::Transform* pointEndMeleeTransform = nullptr;  // the tip point, a child of the shaft
  float addDistance = 1;                                // reach gained per unit of size above the minimum
  float addKoefSizeWeapon = 1;                          // scales the cap, the growth per kill and the size bonus
};

class WeaponMelee : public engine::Component {
 public:
  // A swing starts; true for the ultimate spin.
  engine::Event<bool> OnAttack;
  engine::Event<> OnEndAttack;
  // After each hit, with what the receiver returned (nothing: it refused).
  engine::Event<std::optional<InfoDamage>> OnEnemyDeath;
  // After each size change, with the new DistanceAttack (the camera's zoom).
  engine::Event<float> ChangeSizeAction;
  // Right after ChangeSizeAction, with the same distance (the ultimate indicator).
  engine::Event<float> ChangeDistanceAttackAction;

  void SetParts(const WeaponParts& parts);
  const WeaponParts& Parts() const { return _parts; }

  void Init(const WeaponConfig& weaponMelee, WeaponAnimationTrigger* weaponAnimationTrigger, float addBaseSizeWeapon,
            float koefAddSize, bool isAiWeapon);
  // Replaces the size bonus; the growth from kills is discarded.
  void SetAddBaseSize(float addBaseSizeWeapon);
  // One kill's growth.
  void AddSize();

  // Starts a swing unless one runs or the weapon is inactive.
  virtual void StartAttack(bool isSpecialAttack);
  // Ends the running swing; the hit window closes 0.1 s of real time later unless a new swing
  // has started by then.
  virtual void EndAttack();
  // Ends a swing whose clip was cut before its end-of-swing event (a death, the end-of-game pose,
  // a spin, which has no such event), so the blade neither stays deadly nor stays busy.
  void CloseSwing() {
    if (IsSwinging()) EndAttack();
  }

  float DistanceAttack() const;
  float CurrentSizeWeapon() const { return _currentSizeWeapon; }
  float MaxSize() const { return _maxSizeWeapon * _parts.addKoefSizeWeapon; }
  bool IsAttack() const { return _isAttack; }
  bool IsSwinging() const { return static_cast<bool>(_attackCor); }
  bool IsAiWeapon() const { return _isAiWeapon; }

 protected:
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ChangeSize(float duration);
  void FollowTip();
  engine::Routine Attack(bool isSpecialAttack);
  void OpenHitWindow();
  void CloseHitWindow();
  void OnWeaponTrigger(const engine::Collider& trigger, engine::Collider& other);
  void ReleaseTrigger();

  WeaponParts _parts;
  float _maxSizeWeapon = 2;
  float _minSizeWeapon = 1;
  float _koefAddSize = 1;
  float _currentSizeWeapon = 1;
  float _speedChangeSizeWeapon = 0.5f;
  float _baseDistanseAttack = 1.79f;
  float _addBaseSizeWeapon = 0;
  bool _isAiWeapon = false;
  bool _isAttack = false;
  unsigned _swingNumber = 0;  // counts the swings started, so a late reset knows its own
  // Blade and collider pairs that touched when the window opened: the first physics step after it
  // reports them as entering, and they have not.
  std::vector<std::pair<const engine::Collider*, engine::Ref<engine::Collider>>> _alreadyInside;
  int _stepsSinceOpened = 0;
  engine::RoutineHandle _attackCor;
  engine::Ref<WeaponAnimationTrigger> _eventTrigger;
  engine::Event<>::Id _eventTriggerSubscription = 0;
  engine::TweenHandle _sizeTween;
};

}  // namespace game
