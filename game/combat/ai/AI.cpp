/*
 * Drives a bot: moves it between wandering, chasing and standing, times its swings and settles
 * what its death means for the level. OnUpdate chooses the state by the sight's target, while
 * UpdateDistances takes the registry's pass, picks targets and plans state changes, of which only
 * the final one is made. Swings hinge on _needAttack: OnMove sets it, stopping runs SwingTest,
 * which may start a hesitation, and starting or ending an attack clears it. When the game leaves
 * the Game state, the bot goes to EndGame, where no new hesitation starts.
 */
#include "game/combat/ai/AI.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ai/ChaseState.h"
#include "game/combat/ai/EnemyState.h"
#include "game/combat/ai/IBotSpawner.h"
#include "game/combat/ai/MoveState.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"

namespace game {

void AI::Init(const game::CharacterConfig& config, int indexCharacter) { InitBot(config, indexCharacter); }

void AI::OnWeaponConfig(const WeaponConfig& weaponConfig) { _ultimateDuration = weaponConfig.UltimateDuration(); }

void AI::OnUpdate() {
  if (_currentCharacterState == State::Death) return;
  if (FallTest()) return;
  if (IsCurrent(EnemyStateType::EndGame)) return;
  VisibilityChecker* sight = Visibility();
  if (sight && sight->Target()) {
    EnemyStateType wanted = EnemyStateType::Chase;
    // A lost or dead target is dropped and the bot goes back to wandering in the same update.
    if (sight->CheckLoseByDistance() || sight->Target()->IsDead()) {
      sight->SetTarget(nullptr);
      wanted = EnemyStateType::Move;
    }
    if (!IsCurrent(wanted)) ChangeState(wanted);
    return;
  }
  // This also ends an Idle left by a distance pass: with no target the bot wanders again.
  if (!IsCurrent(EnemyStateType::Move)) ChangeState(EnemyStateType::Move);
}

namespace {

// The states in which the bot walks; leaving one stops its movement, which runs the swing test.
bool IsWalking(EnemyStateType type) { return type == EnemyStateType::Move || type == EnemyStateType::Chase; }

}  // namespace

void AI::UpdateDistance(float distance, IDamageReceiver& otherReceiver) {
  const SeenFighter seen{distance, &otherReceiver};
  UpdateDistances({&seen, 1});
}

// Walks the list in order against a plan instead of switching state for each fighter. Take a
// wandering bot with no target and _needAttack set, and one fighter both within reach and in
// sight. The reach test plans Idle and stops the movement, the sight test then picks the fighter
// and plans Chase, and at the end a single change from Move to Chase is made.
void AI::UpdateDistances(std::span<const SeenFighter> seen) {
  const std::optional<EnemyStateType> current = CurrentStateType();
  // Refused switches are still refused; the sight keeps its target all the same.
  const bool canSwitch = current && GetGameObject().ActiveInHierarchy() && *current != EnemyStateType::EndGame;
  VisibilityChecker* sight = Visibility();
  const glm::vec3 eye = sight ? sight->GetTransform().Position() : glm::vec3(0.0f);
  PassPlan plan{.state = current.value_or(EnemyStateType::Idle),
                .target = sight ? sight->Target() : nullptr,
                .targetDistance = sight ? sight->GetCurrentDistance() : 0};
  for (const SeenFighter& fighter : seen) {
    if (canSwitch && AttackZone() && AttackZone()->CheckCanAttack(fighter.distance)) {
      // With the last swing spent, the bot is sent walking instead, since OnMove is what arms the
      // next one.
      PlanSwitch(_needAttack ? EnemyStateType::Idle : EnemyStateType::Move, plan);
    }
    if (!sight || !sight->CheckVisibility(fighter.distance)) continue;
    if (plan.target) {
      // Only a strictly nearer target is kept; at equal distance the later fighter replaces it.
      if (plan.targetDistance < fighter.distance) continue;
      if (plan.target == fighter.other) continue;
    }
    plan.target = fighter.other;
    // Measured from the sight's own position, so it can differ from the distance the pass
    // reported.
    plan.targetDistance = glm::distance(eye, fighter.other->Node().Position());
    plan.targetChanged = true;
    if (canSwitch) PlanSwitch(EnemyStateType::Chase, plan);
  }
  TakeTarget(plan);
  if (!canSwitch) return;
  if (plan.state != *current) {
    ChangeState(plan.state);
  } else if (plan.stopped && IsWalking(plan.state)) {
    ForceState(plan.state);  // stopped on the way and walking again: the state starts afresh
  }
}

void AI::PlanSwitch(EnemyStateType wanted, PassPlan& plan) {
  if (plan.state == wanted || !GetState(wanted)) return;
  // The first stop is made where the rules make it: its swing test hesitates by the target seen
  // so far.
  if (IsWalking(plan.state) && !plan.stopped) {
    plan.stopped = true;
    // IsTargetPlayer reads the sight, not the plan, so the target must be handed over before the
    // stop.
    TakeTarget(plan);
    StopMove();
  }
  plan.state = wanted;
}

void AI::TakeTarget(PassPlan& plan) {
  if (!plan.targetChanged) return;
  plan.targetChanged = false;
  // The flag is set only after a sight was found and a fighter picked, so neither pointer is null
  // here.
  Visibility()->SetTarget(plan.target);
  if (ChaseState* chase = GetChaseState()) chase->SetTarget(&plan.target->Node());
}

void AI::OnChangeState(StateGameEnum newState) {
  _isPause = newState != StateGameEnum::Game;
  MoveState* move = GetMoveState();
  if (newState == StateGameEnum::Game) {
    LeaveRoundEndPose();
    CloseCutSwing();
    if (_currentState) _currentState->Resume();
    // Also when Move or EndGame is current: a revived round restarts the wander.
    ForceState(EnemyStateType::Move);
    if (move) move->Resume();
    return;
  }
  // Pause has to reach the state being left, so it comes before the change to EndGame.
  if (_currentState) _currentState->Pause();
  ChangeState(EnemyStateType::EndGame);
  if (_parts.characterAnim) _parts.characterAnim->SetEndGameState();
  // Move need not have been the current state, so it is paused in its own right.
  if (move) move->Pause();
}

void AI::OnMove() {
  Character::OnMove();
  // A bot that is already armed keeps its running hesitation while it walks; only re-arming after
  // a swing drops it.
  if (_needAttack) return;
  _needAttack = true;
  DropHesitation();
}

void AI::OnIdle() {
  Character::OnIdle();
  SwingTest();
}

bool AI::IsTargetPlayer() const {
  const IDamageReceiver* target = Visibility() ? Visibility()->Target() : nullptr;
  return target && target->GetTypeObject() == TypeObject::Player;
}

void AI::SwingTest() {
  if (!_needAttack || _currentCharacterState == State::Death || IsCurrent(EnemyStateType::EndGame)) return;
  // One hesitation at a time: stopping again does not draw a new delay.
  if (HasHesitation()) return;
  const float seconds = IsTargetPlayer() ? engine::Random::Range(_delayAttackVector2.x, _delayAttackVector2.y)
                                         : engine::Random::Range(0.0f, QuickDelayAttack);
  StartHesitation(seconds);
}

bool AI::WantsSpecialAttack() const {
  return _botParts.ultimateAttack && _botParts.ultimateAttack->Charge() >= UltimateAttack::MaxCharge;
}

void AI::OnStartAttack(bool isSpecialAttack) {
  _needAttack = false;
  _specialAttack = isSpecialAttack;
  if (_parts.characterAnim) {
    _parts.characterAnim->SetIdleState();
    _parts.characterAnim->SetAttackState(true, isSpecialAttack);
  }
  // A special attack returns early, so the character state does not become Attack and the attack
  // clip is not played here. Without an ultimate part the code falls through to the ordinary
  // swing.
  if (isSpecialAttack && _botParts.ultimateAttack) {
    _botParts.ultimateAttack->StartUltimate(_ultimateDuration, [this] { OnUltimateEnd(); });
    _botParts.ultimateAttack->SetEnabled(true);
    return;
  }
  _currentCharacterState = State::Attack;
  PlayClip(_parts.attackAudioClip);
}

void AI::OnEndAttack() {
  _needAttack = false;
  if (_parts.characterAnim) _parts.characterAnim->SetAttackState(false, false);
  // Only Attack is cleared, so a Death that came during the swing is not overwritten.
  if (_currentCharacterState == State::Attack) _currentCharacterState = State::None;
  ChangeState(EnemyStateType::Move);
}

void AI::OnEnemyDeath(std::optional<InfoDamage> info) {
  // An empty result means the hit was refused. Kills of any kind other than AI, the player
  // included, earn neither charge nor weapon size.
  if (!info || info->TypeObject() != TypeObject::AI) return;
  if (_botParts.ultimateAttack) _botParts.ultimateAttack->AddCharge();
  if (_currentWeapon) _currentWeapon->AddSize();
}

void AI::OnUltimateEnd() {
  if (_currentWeapon) _currentWeapon->SetEnabled(true);
  if (_botParts.ultimateAttack) {
    _botParts.ultimateAttack->SetEnabled(false);
    _botParts.ultimateAttack->BreakUltimate();
  }
  if (_parts.characterAnim) _parts.characterAnim->SetAttackState(false, false);
}

void AI::AccountKill() {
  // In view, the level flow checks for the end of the round and this bot is not replaced; out of
  // view, a new bot is requested and the flow is not told.
  if (IsInCameraView()) {
    if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->CheckEndGame();
    return;
  }
  Replace();
}

// A fall is nobody's kill, in view or not. Left unreplaced it would take one of the kills the
// round needs with it, and the player would be left alone on the island.
void AI::AccountFall() { Replace(); }

void AI::Replace() {
  // The newcomer is requested with this bot's own index; with no spawner in the scene nothing
  // happens.
  if (IBotSpawner* spawner = engine::FindObjectOfType<IBotSpawner>()) spawner->CreateRandomCharacters(_indexCharacter);
}

void AI::Death(bool fromWeapon) { Die(fromWeapon, false); }

}  // namespace game
