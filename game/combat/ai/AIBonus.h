#pragma once
// A bot of a bonus level: waits out its ring's start delay (counted in seconds of play only), then
// runs straight at the player, stands and swings when in reach, and wanders a little after each
// swing. It ignores the other fighters, never spins, and every kill of it counts for the round.

#include "game/combat/ai/BotCharacter.h"

namespace game {

class AIBonus final : public BotCharacter {
 public:
  // `config` must be an AIConfig; `aiDataWaitStart` is the ring's start delay in seconds of play.
  void Init(const game::CharacterConfig& config, int indexCharacter, float aiDataWaitStart);
  void Init(const game::CharacterConfig& config, int indexCharacter) override { Init(config, indexCharacter, 0); }

  void OnUpdate() override;
  void UpdateDistance(float /*distance*/, IDamageReceiver& /*otherReceiver*/) override {}
  void OnChangeState(StateGameEnum newState) override;
  void OnMove() override;
  void OnIdle() override;
  void Death(bool fromWeapon) override;
  void Attack();

  bool CanMove() const { return _canMove; }
  float WaitStartMove() const { return _waitStartMove; }
  EnemyStateType LastStateType() const { return _lastStateType; }

 protected:
  void OnStartAttack(bool isSpecialAttack) override;
  void OnEndAttack() override;
  void OnEnemyDeath(std::optional<InfoDamage> info) override;
  void AccountKill() override;
  void AccountFall() override;

 private:
  engine::Routine WaitStart();
  // Takes the registry's player as the target, once.
  void AimAtPlayer();

  float _waitStartMove = 0;
  bool _canMove = false;
  engine::RoutineHandle _waitStartCor;
  EnemyStateType _lastStateType = EnemyStateType::Idle;
};

}  // namespace game
