#pragma once
// A ranged attack state kept for templates that shoot; normal bots never enter it and its
// per-frame step does nothing. Cooldown in seconds, projectile speed in units per second.

#include "engine/core/Event.h"
#include "game/combat/ai/EnemyState.h"

namespace engine {
class Transform;
}

namespace game {

class AttackState final : public EnemyState {
 public:
  AttackState() : EnemyState(EnemyStateType::Attack) {}

  engine::Event<> OnShot;

  void SetCooldown(float cooldown) { _cooldown = cooldown; }
  void SetProjectileSpeed(float speed) { _projectileSpeed = speed; }
  // The node shots leave from, in the bot's tree.
  void SetMuzzle(engine::Transform* muzzle) { _muzzle = muzzle; }

  float Cooldown() const { return _cooldown; }
  float ProjectileSpeed() const { return _projectileSpeed; }
  engine::Transform* Muzzle() const { return _muzzle; }

 private:
  float _cooldown = 1.5f;
  float _projectileSpeed = 10;
  engine::Transform* _muzzle = nullptr;
};

}  // namespace game
