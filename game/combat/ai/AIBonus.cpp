/*
 * Drives a bot whose only target is the player. Each update first tests for a fall, then compares
 * the distance to the player with the attack zone: beyond it the bot chases, within it the bot
 * enters Attack and starts a hesitation that ends in a swing. The weapon's events carry the cycle
 * on: the end of a swing leads to Move, and moving drops the hesitation so that another can start.
 * Leaving the Game state parks the bot in EndGame, and coming back restores the state kept in
 * _lastStateType.
 */
#include "game/combat/ai/AIBonus.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/ChaseState.h"
#include "game/combat/ai/EnemyState.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"

namespace game {

// The delay is only stored here. OnChangeState starts the countdown when the Game state is
// announced, and until it ends OnUpdate goes no further than the fall test.
void AIBonus::Init(const game::CharacterConfig& config, int indexCharacter, float aiDataWaitStart) {
  _waitStartMove = aiDataWaitStart;
  _canMove = false;
  InitBot(config, indexCharacter);
}

// Sight, attack zone and chase each hold a target of their own, so all are given the player
// together. If no player is registered the sight stays without a target, and OnUpdate tries again
// on its next call.
void AIBonus::AimAtPlayer() {
  game::CharactersController* registry = LevelServices::Find<CharactersController>();
  IDamageReceiver* player = registry ? registry->GetPlayerReceiver() : nullptr;
  VisibilityChecker* sight = Visibility();
  if (!player || !sight) return;
  sight->SetTarget(player);
  if (AttackZone() && _currentWeapon) AttackZone()->Init(&player->Node(), _currentWeapon->DistanceAttack());
  if (ChaseState* chase = GetChaseState()) chase->SetTarget(&player->Node());
}

void AIBonus::OnUpdate() {
  if (_currentCharacterState == State::Death) return;
  if (FallTest()) return;
  if (IsCurrent(EnemyStateType::EndGame) || !_canMove) return;
  VisibilityChecker* sight = Visibility();
  if (!sight) return;
  if (!sight->Target()) AimAtPlayer();
  const IDamageReceiver* player = sight->Target();
  if (!player) return;
  if (player->IsDead()) ChangeState(EnemyStateType::Idle);
  const float distance = glm::distance(GetTransform().Position(), player->Node().Position());
  if (AttackZone() && !AttackZone()->CheckCanAttack(distance)) {
    ChangeState(EnemyStateType::Chase);
  } else if (!HasHesitation()) {
    Attack();
  }
}

void AIBonus::Attack() {
  if (_currentCharacterState == State::Death || IsCurrent(EnemyStateType::EndGame)) return;
  ChangeState(EnemyStateType::Attack);
  // Held until the next move, so the bot swings again only after it has walked.
  StartHesitation(engine::Random::Range(_delayAttackVector2.x, _delayAttackVector2.y));
}

// With a delay of 0 the loop is skipped and the bot is released after one frame.
engine::Routine AIBonus::WaitStart() {
  co_await engine::NextFrame();
  while (_waitStartMove > 0) {
    _waitStartMove -= engine::Time::DeltaTime();
    // Holds the count while the game is in another state, so a pause does not use up the delay.
    co_await engine::Until([] { return GameManager::Instance().CurrentStateGame() == StateGameEnum::Game; });
  }
  _canMove = true;
}

void AIBonus::OnChangeState(StateGameEnum newState) {
  _isPause = newState != StateGameEnum::Game;
  if (newState != StateGameEnum::Game) {
    if (_currentState) {
      // Read before the switch to EndGame, which replaces the current state.
      _lastStateType = _currentState->StateType();
      _currentState->Pause();
    }
    ChangeState(EnemyStateType::EndGame);
    if (_parts.characterAnim) _parts.characterAnim->SetEndGameState();
    return;
  }
  // The pose is reset only while EndGame is still current, so this comes before ForceState.
  // ForceState is needed because ChangeState refuses to leave EndGame.
  LeaveRoundEndPose();
  CloseCutSwing();
  if (_currentState) _currentState->Resume();
  ForceState(_lastStateType);
  if (EnemyState* resumed = GetState(_lastStateType)) resumed->Resume();
  if (!_canMove && !_waitStartCor) _waitStartCor = StartRoutine(WaitStart());
}

void AIBonus::OnMove() {
  Character::OnMove();
  DropHesitation();
}

void AIBonus::OnIdle() { Character::OnIdle(); }

void AIBonus::OnStartAttack(bool /*isSpecialAttack*/) {
  if (_parts.characterAnim) {
    _parts.characterAnim->SetIdleState();
    _parts.characterAnim->SetAttackState(true, false);
  }
  _currentCharacterState = State::Attack;
  PlayClip(_parts.attackAudioClip);
}

void AIBonus::OnEndAttack() {
  if (_parts.characterAnim) _parts.characterAnim->SetAttackState(false, false);
  // A swing that ends after the bot has died must leave State::Death in place.
  if (_currentCharacterState == State::Attack) _currentCharacterState = State::None;
  ChangeState(EnemyStateType::Move);
}

void AIBonus::OnEnemyDeath(std::optional<InfoDamage> info) {
  if (!info) return;
  if (info->TypeObject() == TypeObject::AI) {
    if (_botParts.ultimateAttack) _botParts.ultimateAttack->AddCharge();
    if (_currentWeapon) _currentWeapon->AddSize();
  }
  engine::Log::Error("Kill Enemy");
}

void AIBonus::AccountKill() {
  if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->CheckEndGame();
}

// The rings are never refilled, so a bot lost to the sea is taken off what is left to kill;
// otherwise the round could never be won.
void AIBonus::AccountFall() { AccountKill(); }

// Passing true plays the clip before a fake hide moves the bot, so the camera test uses the place
// where it died.
void AIBonus::Death(bool fromWeapon) {
  engine::Log::Info("AI DEATH");
  Die(fromWeapon, true);
}

}  // namespace game
