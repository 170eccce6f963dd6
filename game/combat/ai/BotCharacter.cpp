/*
 * Holds what bots share: set-up, the state machine, the delayed swing and death. InitBot builds
 * the weapon, routes its events to the derived class, fills a table of states indexed by type, and
 * registers the bot for updates. From then on the derived class picks states through ChangeState
 * and starts hesitations that end in the weapon's StartAttack. A hit enters through GetDamage and
 * a fall through FallTest; both call the virtual Death and then an accounting hook. Die does the
 * common teardown and leaves the hiding of the object to a delayed call.
 */
#include "game/combat/ai/BotCharacter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/DelayedCalls.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/AIConfig.h"
#include "game/combat/ai/ChaseState.h"
#include "game/combat/ai/EnemyState.h"
#include "game/combat/ai/IBotSpawner.h"
#include "game/combat/ai/MoveState.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/fighter/CharacterMove.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/IWeaponCatalogue.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/core/LevelServices.h"
#include "game/core/UpdaterController.h"

namespace game {

namespace {

// Added to the bot's position, not used as one: a bot at (10, 0, 5) ends at (-89, -99, -94).
constexpr glm::vec3 FakeHideOffset{-99, -99, -99};

void RejectUnknownState(EnemyStateType /*oldType*/, EnemyStateType newType) {
  const int value = static_cast<int>(newType);
  if (value < 0 || value >= EnemyStateTypeCount) {
    engine::Log::Error("newState: the state " + std::to_string(value) + " is out of range");
  }
}

// Returns null when the template yields no weapon, after destroying the copy so that no stray
// object stays under the socket.
WeaponMelee* CreateWeapon(const WeaponConfig& weaponConfig, engine::Transform* socket) {
  engine::GameObject* copy = engine::Templates::Instantiate(weaponConfig.WeaponMeleeTemplate(), socket);
  WeaponMelee* weapon = copy ? copy->GetComponent<WeaponMelee>() : nullptr;
  if (!weapon) {
    engine::Log::Error("Bot weapon: the template " + weaponConfig.WeaponMeleeTemplate() + " builds no weapon");
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  // Seats the weapon exactly on the socket, whatever local pose the template has.
  copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  copy->SetActive(true);
  return weapon;
}

}  // namespace

// A bot whose object is switched off counts as dead even if it never went through Death.
bool BotCharacter::IsDead() const { return _currentCharacterState == State::Death || !GetGameObject().ActiveInHierarchy(); }

// Returns false when the configuration is of the wrong type or no weapon can be made. Those exits
// come before the state table is built and before the bot is added to the update dispatch and the
// registry.
bool BotCharacter::InitBot(const game::CharacterConfig& characterConfig, int indexCharacter) {
  const auto* config = dynamic_cast<const AIConfig*>(&characterConfig);
  if (!config) {
    engine::Log::Error("Bot " + GetGameObject().Name() + ": its configuration is no AIConfig");
    return false;
  }
  Character::Init(*config, indexCharacter);
  const IWeaponCatalogue* catalogue = engine::FindObjectOfType<IWeaponCatalogue>();
  const WeaponConfig* weaponConfig = catalogue ? catalogue->GetWeaponConfig(_typeWeapon) : nullptr;
  if (!weaponConfig) {
    engine::Log::Error("Bot " + GetGameObject().Name() + ": no weapon configuration for its weapon kind");
    return false;
  }
  OnWeaponConfig(*weaponConfig);
  _currentWeapon = CreateWeapon(*weaponConfig, _parts.weaponPointTransform);
  if (!_currentWeapon) return false;
  // Drawn once per bot, so bots sharing one asset can start with blades of different sizes.
  const float bonus = engine::Random::Range(config->MinAddBaseSizeWeapon(), config->MaxAddBaseSizeWeapon());
  _currentWeapon->Init(*weaponConfig, _parts.eventTrigger, bonus, config->AddSizeWeapon(), true);
  _currentWeapon->OnAttack.Subscribe(this, [this](bool special) { OnStartAttack(special); });
  _currentWeapon->OnEndAttack.Subscribe(this, [this] { OnEndAttack(); });
  _currentWeapon->OnEnemyDeath.Subscribe(this, [this](std::optional<InfoDamage> info) { OnEnemyDeath(info); });

  if (_parts.characterAnim) _parts.characterAnim->SetSpeedAttack(weaponConfig->SpeedAttack());
  if (_parts.characterMove) _parts.characterMove->Init(_parts.rigidbody);
  if (_botParts.ultimateAttack) _botParts.ultimateAttack->Init(config->AddUltimate(), _currentWeapon);

  // Both distances stay as the blade was at spawn, however it grows.
  const float reach = _currentWeapon->DistanceAttack();
  // With a reach of 2 and the default sight of 3, the bot sees up to 5 units and strikes up to 2.
  // The targets are null here and are set later.
  if (_botParts.visibilityChecker) _botParts.visibilityChecker->Init(nullptr, reach + config->VisibilityDistance());
  if (_botParts.attackZoneChecker) _botParts.attackZoneChecker->Init(nullptr, reach);
  _delayAttackVector2 = {config->MinDelayAttack(), config->MaxDelayAttack()};
  _generatedObjects = config->GeneratedObjects();

  InitState();
  if (_parts.mainCollider) _parts.mainCollider->SetEnabled(true);
  // After the movement component, so each pass moves the bot before it thinks.
  if (game::UpdaterController* updater = LevelServices::Find<UpdaterController>()) updater->AddBehaviour(this);
  ChangeState(EnemyStateType::Idle);
  if (game::CharactersController* registry = LevelServices::Find<CharactersController>()) registry->AddCharacter(this);
  InitParameter();
  return true;
}

// The first state of a type wins and a second one is logged and left out of the table. A type with
// no state keeps a null entry, which makes Switch ignore requests for it.
void BotCharacter::InitState() {
  OnEnemyStateChange.Subscribe(this, RejectUnknownState);
  _states.fill(nullptr);
  for (EnemyState* state : _botParts.states) {
    const int index = static_cast<int>(state->StateType());
    if (_states[index]) {
      engine::Log::Error("Bot " + GetGameObject().Name() + ": two states of type " + EnemyStateTypeName(state->StateType()));
      continue;
    }
    _states[index] = state;
    state->SetEnabled(false);
  }
  // Set directly because Switch needs a state to leave. Without an Idle state _currentState stays
  // null, and ChangeState and ForceState then do nothing.
  _currentState = GetState(EnemyStateType::Idle);
  if (_currentState) _currentState->SetEnabled(true);
  _chaseState = dynamic_cast<ChaseState*>(GetState(EnemyStateType::Chase));
  _moveState = dynamic_cast<MoveState*>(GetState(EnemyStateType::Move));
  if (ChaseState* chase = GetChaseState()) chase->Init(_parts.characterMove);
  if (MoveState* move = GetMoveState()) move->Init(_parts.characterMove);
  StopMove();
}

EnemyState* BotCharacter::GetState(EnemyStateType type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= EnemyStateTypeCount) return nullptr;
  return _states[index];
}

std::optional<EnemyStateType> BotCharacter::CurrentStateType() const {
  if (!_currentState) return std::nullopt;
  return _currentState->StateType();
}

bool BotCharacter::IsCurrent(EnemyStateType type) const { return _currentState && _currentState->StateType() == type; }

MoveState* BotCharacter::GetMoveState() const { return _moveState; }

ChaseState* BotCharacter::GetChaseState() const { return _chaseState; }

// Does nothing for an inactive bot, in EndGame, or when the state is already current. An update
// can therefore ask for the same state every frame without restarting it.
void BotCharacter::ChangeState(EnemyStateType newStateType) {
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (IsCurrent(EnemyStateType::EndGame)) return;
  if (!_currentState || IsCurrent(newStateType)) return;
  Switch(newStateType);
}

// Skips the guards of ChangeState: it can leave EndGame, and it deactivates and activates again a
// state that is already current.
void BotCharacter::ForceState(EnemyStateType newStateType) {
  if (!_currentState) return;
  Switch(newStateType);
}

void BotCharacter::Switch(EnemyStateType newStateType) {
  EnemyState* next = GetState(newStateType);
  if (!next) return;
  // Listeners are told while the old state is still current and active.
  OnEnemyStateChange.Invoke(_currentState->StateType(), newStateType);
  _currentState->DeactivateState();
  // Replaced before activation, so a switch requested from inside ActivateState starts from the
  // new state.
  _currentState = next;
  next->ActivateState();
}

void BotCharacter::StopMove() {
  if (_parts.characterMove) _parts.characterMove->StopMove();
}

void BotCharacter::OnRoundEnd(bool /*win*/) { StopMove(); }

void BotCharacter::OnContinue() {
  if (GetGameObject().ActiveInHierarchy() && _parts.characterMove) _parts.characterMove->StartMove();
}

void BotCharacter::FixedUpdate() {
  if (_isPause || !_parts.rigidbody) return;
  // As an acceleration the pull does not depend on the body's mass.
  _parts.rigidbody->AddForce(glm::vec3(0, -ExtraGravity, 0), engine::ForceMode::Acceleration);
}

// True tells the caller to end its update, since the bot has just died. A height equal to
// FallHeight is not yet a fall. Unlike a hit, a fall releases no death effects and drops no loot.
bool BotCharacter::FallTest() {
  if (GetTransform().Position().y >= FallHeight) return false;
  Death(false);
  AccountFall();
  return true;
}

void BotCharacter::CloseCutSwing() {
  if (_currentWeapon) _currentWeapon->CloseSwing();
}

void BotCharacter::LeaveRoundEndPose() {
  if (IsCurrent(EnemyStateType::EndGame) && _parts.characterAnim) _parts.characterAnim->SetResetState();
}

// Call it with no wait pending: the handle is overwritten, not stopped, and the earlier wait would
// still end in a swing.
void BotCharacter::StartHesitation(float seconds) { _attackCor = StartRoutine(Hesitation(seconds)); }

engine::Routine BotCharacter::Hesitation(float seconds) {
  co_await engine::Seconds(seconds);
  // The kind of attack is chosen after the wait, so it reflects the bot's condition at the moment
  // of the swing.
  if (_currentWeapon) _currentWeapon->StartAttack(WantsSpecialAttack());
}

void BotCharacter::DropHesitation() {
  if (_attackCor) StopRoutine(_attackCor);
  _attackCor = {};
}

bool BotCharacter::IsInCameraView() const { return CameraController::IsInLevelView(GetTransform().Position()); }

// The view test uses the bot's position at the time of the call, so it matters whether a clip is
// played before or after the bot is moved.
void BotCharacter::PlayClip(const engine::AudioClip* clip) const {
  if (clip && IsInCameraView()) engine::SoundManager::Instance().PlaySound(clip);
}

// An empty result means the hit did not count: no round is being played, or the bot is dead or
// immortal. Death runs first and marks the bot dead, so a second hit is turned away and the kill
// is accounted for once.
std::optional<InfoDamage> BotCharacter::GetDamage() {
  if (!GameManager::IsRoundPlayed() || _currentCharacterState == State::Death || _isImmortality) return std::nullopt;
  Death(true);
  DropLoot();
  AccountKill();
  return _parts.infoDamage;
}

void BotCharacter::DropLoot() {
  IBotSpawner* spawner = engine::FindObjectOfType<IBotSpawner>();
  if (!spawner) return;
  const glm::vec3 position = GetTransform().Position();
  for (const GenerateObjInfo& loot : _generatedObjects) {
    // Each entry draws its own count, so one death can drop several kinds of loot, and a draw of 0
    // drops nothing of that kind.
    const int count = loot.DrawCount();
    if (count > 0) spawner->GenerateObjects(loot.TypeObject(), count, position);
  }
}

void BotCharacter::Die(bool fromWeapon, bool clipBeforeHide) {
  ChangeState(EnemyStateType::Death);
  if (_parts.characterAnim) _parts.characterAnim->SetDeathState(true);
  // Set whether or not the state switch above was accepted, because ChangeState refuses to leave
  // EndGame.
  _currentCharacterState = State::Death;
  ShowNameTag(false);
  // Must come before the body is made kinematic, because AIMove::StopMove turns kinematic off to
  // hand the bot over to its body.
  StopMove();
  // Without its collider the body would sink through the island.
  if (_parts.rigidbody) _parts.rigidbody->SetIsKinematic(true);
  if (_currentWeapon) {
    _currentWeapon->SetEnabled(false);
    _currentWeapon->GetGameObject().SetActive(false);
  }
  if (_parts.mainCollider) _parts.mainCollider->SetEnabled(false);
  if (_botParts.ultimateAttack) _botParts.ultimateAttack->SetEnabled(false);
  if (fromWeapon) {
    for (engine::GameObject* effect : _botParts.deathEffects) {
      // Detached with the world pose kept, so the effects stay where the bot died when its own
      // object is moved away or hidden.
      effect->GetTransform().SetParent(nullptr, true);
      effect->SetActive(true);
    }
  }
  if (clipBeforeHide) PlayClip(_parts.deathAudioClip);
  if (_botParts.fakeHide) GetTransform().SetPosition(GetTransform().Position() + FakeHideOffset);
  if (game::CharactersController* registry = LevelServices::Find<CharactersController>()) {
    registry->RemoveBehaviour(this, false);
  }
  if (!clipBeforeHide) PlayClip(_parts.deathAudioClip);
  ScheduleHide();
}

void BotCharacter::ScheduleHide() {
  std::vector<engine::Ref<engine::GameObject>> hidden{engine::Ref<engine::GameObject>(&GetGameObject())};
  // The effects may no longer be children of the bot, so hiding the bot alone would leave them
  // showing.
  for (engine::GameObject* effect : _botParts.deathEffects) hidden.emplace_back(effect);
  // The list is captured by value and holds references that are checked when the delay ends, so an
  // object destroyed in the meantime is skipped.
  engine::InvokeDelayed(
      [hidden] {
        for (const auto& object : hidden) {
          if (engine::GameObject* live = object.Get()) live->SetActive(false);
        }
      },
      HideDelaySeconds);
}

}  // namespace game
