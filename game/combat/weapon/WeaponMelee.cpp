/*
 * Runs the swings, hits and blade growth of one weapon. StartAttack launches a routine that opens
 * the hit window; physics enter events then reach OnWeaponTrigger, which filters them and passes
 * the receiver's damage result on through OnEnemyDeath. EndAttack, reached from the clip's event
 * or directly, stops the routine and closes the window a little later. Size changes go through
 * ChangeSize, which clamps, rescales the shaft and announces the reach. SetParts has to come
 * before Init, since Init walks the blade triggers and sizes the shaft.
 */
#include "game/combat/weapon/WeaponMelee.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCalls.h"
#include "engine/tween/Tween.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/weapon/WeaponAnimationTrigger.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/core/TriggerEventReceiver.h"

namespace game {

void WeaponMelee::SetParts(const WeaponParts& parts) { _parts = parts; }

void WeaponMelee::Init(const WeaponConfig& weaponMelee, WeaponAnimationTrigger* weaponAnimationTrigger, float addBaseSizeWeapon,
                       float koefAddSize, bool isAiWeapon) {
  _isAiWeapon = isAiWeapon;
  // Must run before _eventTrigger is replaced: it unsubscribes through the old reference, and
  // without it a second Init would leave the previous trigger still ending swings.
  ReleaseTrigger();
  _eventTrigger = weaponAnimationTrigger;
  _maxSizeWeapon = weaponMelee.MaxSizeWeapon();
  _minSizeWeapon = weaponMelee.MinSizeWeapon();
  _speedChangeSizeWeapon = weaponMelee.SpeedChangeSizeWeapon();
  _baseDistanseAttack = weaponMelee.DefaultDistanceAttack();
  _addBaseSizeWeapon = addBaseSizeWeapon;
  _koefAddSize = koefAddSize;
  _currentSizeWeapon = weaponMelee.MinSizeWeapon() + addBaseSizeWeapon;
  // Zero duration sets the scale at once, so the weapon appears at its starting size instead of
  // growing into it.
  ChangeSize(0);
  for (engine::Collider* trigger : _parts.weaponTriggers) {
    auto* receiver = trigger->GetComponent<TriggerEventReceiver>();
    if (!receiver) receiver = trigger->GetGameObject().AddComponent<TriggerEventReceiver>();
    receiver->EnterAction = [this, trigger](engine::Collider& other) { OnWeaponTrigger(*trigger, other); };
  }
  if (weaponAnimationTrigger) {
    _eventTriggerSubscription = weaponAnimationTrigger->OnEventComplete.Subscribe([this] { EndAttack(); });
  }
  CloseHitWindow();
}

void WeaponMelee::SetAddBaseSize(float addBaseSizeWeapon) {
  _addBaseSizeWeapon = _parts.addKoefSizeWeapon * addBaseSizeWeapon;
  _currentSizeWeapon = _minSizeWeapon + _parts.addKoefSizeWeapon * addBaseSizeWeapon;
  ChangeSize(_speedChangeSizeWeapon);
}

void WeaponMelee::AddSize() {
  _currentSizeWeapon += _koefAddSize * _parts.addKoefSizeWeapon;
  ChangeSize(_speedChangeSizeWeapon);
}

// With a base of 1.79, a minimum of 1, a size of 1.5 and addDistance 1, the reach is 1.79 + 0.5 =
// 2.29.
float WeaponMelee::DistanceAttack() const {
  return _baseDistanseAttack + (_currentSizeWeapon - _minSizeWeapon) * _parts.addDistance;
}

void WeaponMelee::ChangeSize(float duration) {
  // std::clamp needs an upper bound no smaller than the lower one. With a minimum of 1, a maximum
  // of 2 and a size factor of 0.4, MaxSize is 0.8, so the bound is raised to 1.
  _currentSizeWeapon = std::clamp(_currentSizeWeapon, _minSizeWeapon, std::max(_minSizeWeapon, MaxSize()));
  if (engine::Transform* shaft = _parts.baseMeleeTransform) {
    _sizeTween.Kill();
    const glm::vec3 scale(1, _currentSizeWeapon, 1);
    if (duration <= 0) {
      shaft->SetLocalScale(scale);
      FollowTip();
    } else {
      _sizeTween = engine::Tween::ScaleTo(*shaft, scale, duration).OnUpdate([this] { FollowTip(); });
    }
  }
  const float distance = DistanceAttack();
  ChangeSizeAction.Invoke(distance);
  ChangeDistanceAttackAction.Invoke(distance);
}

void WeaponMelee::FollowTip() {
  if (!_parts.partEndMeleeTransform || !_parts.pointEndMeleeTransform) return;
  _parts.partEndMeleeTransform->SetPosition(_parts.pointEndMeleeTransform->Position());
}

void WeaponMelee::StartAttack(bool isSpecialAttack) {
  if (_attackCor || !GetGameObject().ActiveInHierarchy()) return;
  _attackCor = StartRoutine(Attack(isSpecialAttack));
}

// Never finishes by itself: it keeps _attackCor set, and new swings refused, until EndAttack stops
// it.
engine::Routine WeaponMelee::Attack(bool isSpecialAttack) {
  ++_swingNumber;
  OpenHitWindow();
  OnAttack.Invoke(isSpecialAttack);
  while (true) co_await engine::EndOfFrame();
}

void WeaponMelee::EndAttack() {
  // Listeners run while _attackCor is still set, so a StartAttack made from one of them is
  // refused.
  OnEndAttack.Invoke();
  // The reset belongs to this swing: a swing started within the tenth (a rebirth restarting the
  // bonus level's spin, a quick stop after a swing) keeps its own window open.
  engine::Ref<WeaponMelee> self(this);
  // If swing 4 ends and swing 5 starts before the delay is over, the captured 4 no longer matches
  // and the window stays open.
  const unsigned swing = _swingNumber;
  engine::InvokeDelayed(
      [self, swing] {
        WeaponMelee* weapon = self.Get();
        if (weapon && weapon->_swingNumber == swing) weapon->CloseHitWindow();
      },
      0.1f);
  if (_attackCor) StopRoutine(_attackCor);
  _attackCor = {};
}

// Blades out of the world while they cannot hit spare the physics a test against every fighter
// near every blade, every step.
void WeaponMelee::OpenHitWindow() {
  const bool wasOpen = std::exchange(_isAttack, true);
  if (wasOpen) return;  // a swing within the closing tenth: the blades have been live all along
  _alreadyInside.clear();
  _stepsSinceOpened = 0;
  engine::PhysicsWorld* world = GetGameObject().GetScene().FindSystem<engine::PhysicsWorld>();
  for (engine::Collider* trigger : _parts.weaponTriggers) {
    trigger->SetEnabled(true);
    if (!world) continue;
    for (engine::Collider* inside : world->Touching(*trigger)) _alreadyInside.emplace_back(trigger, inside);
  }
}

void WeaponMelee::CloseHitWindow() {
  _isAttack = false;
  _alreadyInside.clear();
  for (engine::Collider* trigger : _parts.weaponTriggers) trigger->SetEnabled(false);
}

// The counter is 0 on the first step, which leaves the pairs alone, and 1 on the second, which
// clears them.
void WeaponMelee::FixedUpdate() {
  // Only the first step after the window opened reports the pairs that were already touching.
  if (!_alreadyInside.empty() && _stepsSinceOpened++ > 0) _alreadyInside.clear();
}

void WeaponMelee::OnWeaponTrigger(const engine::Collider& trigger, engine::Collider& other) {
  if (!_isAttack) return;
  const auto inside = std::find_if(_alreadyInside.begin(), _alreadyInside.end(),
                                   [&](const auto& pair) { return pair.first == &trigger && pair.second.Is(&other); });
  if (inside != _alreadyInside.end()) {
    // Forgotten after one report, so a body that leaves the blade and enters it again can be hit.
    _alreadyInside.erase(inside);
    return;
  }
  IDamageReceiver* receiver = other.GetGameObject().GetComponent<IDamageReceiver>();
  if (!receiver || receiver->IsDead()) return;
  const TypeObject type = receiver->GetTypeObject();
  if (type == TypeObject::Money) return;
  if (type == TypeObject::AiBonus && _isAiWeapon) return;
  OnEnemyDeath.Invoke(receiver->GetDamage());
}

void WeaponMelee::ReleaseTrigger() {
  if (WeaponAnimationTrigger* trigger = _eventTrigger.Get()) trigger->OnEventComplete.Unsubscribe(_eventTriggerSubscription);
  _eventTrigger.Reset();
  _eventTriggerSubscription = 0;
}

void WeaponMelee::OnDestroy() {
  // The tween's update callback holds a bare this pointer, so it must not outlive the weapon.
  _sizeTween.Kill();
  ReleaseTrigger();
}

}  // namespace game
