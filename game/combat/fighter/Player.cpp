/*
 * Runs the player's fighter from set-up through swings, death and revival. Update reads the
 * steering and checks for a fall; FixedUpdate steps the mover, which raises OnMove or OnIdle.
 * Moving arms a swing and stopping asks the weapon for it, which answers through OnAttack,
 * OnEndAttack and OnEnemyDeath. A plain swing holds _currentCharacterState at Attack, and with it
 * steering and steps, until the weapon reports its end. Death takes weapon, body and ultimate out
 * of play, and Reborn puts them back.
 */
#include "game/combat/fighter/Player.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/NameTag.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ISkinCatalogue.h"
#include "game/combat/ai/IBotSpawner.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/fighter/CharacterInput.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/combat/fighter/PlayerMove.h"
#include "game/combat/fighter/Skin.h"
#include "game/combat/weapon/IWeaponCatalogue.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"
#include "game/progression/DataManager.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/quests/DailyQuestManager.h"

namespace game {

namespace {

// No upgrade controller counts as no bonus, so sums built on this fall back to the configured
// base.
float UpgradeValue(TypeUpgradeEnum type) {
  const UpgradeController* upgrades = LevelServices::Find<UpgradeController>();
  return upgrades ? upgrades->GetValue(type) : 0.0f;
}

// How far from where the fighter fell its way back to the island may be looked for.
constexpr float ReturnReach = 1000.0f;

CameraFollow* Follow() {
  CameraController* camera = LevelServices::Find<CameraController>();
  return camera ? camera->CameraFallow() : nullptr;
}

}  // namespace

// Null when the config is missing or of another kind; callers then use zero for the player's own
// values.
const PlayerConfig* Player::Config() const { return dynamic_cast<const PlayerConfig*>(_characterConfig); }

// Replaces the base Init instead of extending it: skin and weapon come from the saved data. The
// config is stored early because weapon size and speeds are computed from it. A mover of another
// type ends the set-up before the weapon, the skin and the registration.
void Player::Init(const game::CharacterConfig& config, int indexCharacter) {
  _indexCharacter = indexCharacter;
  _characterConfig = &config;
  SubscribeMovement();
  GameManager::Instance().AddStateListener(this);
  StartImmortality();
  _playerMove = dynamic_cast<PlayerMove*>(_parts.characterMove);
  if (!_playerMove) {
    engine::Log::Error("Player " + GetGameObject().Name() + ": the movement component is no PlayerMove");
    return;
  }
  _playerMove->Init(_parts.rigidbody);
  _playerMove->SetMaxVelocity(Config() ? Config()->MaxVelocityChange() : 0.0f);
  SetNewWeapon();
  SetSavedSkin();
  SetBodyActive(true);
  if (CharactersController* registry = LevelServices::Find<CharactersController>()) registry->AddCharacter(this);
  SubscribeShopChanges();
  // Cleared before the hint handlers are subscribed, so the first moving step counts as a change.
  _needChangeShow = false;
  if (DataManager::Instance().LastLevel() == 0) SubscribeHelperTutor();
  InitParameter();
}

void Player::SubscribeShopChanges() {
  // Both controllers live in the same scene as the fighter, so the subscriptions end with it.
  if (UpgradeController* upgrades = LevelServices::Find<UpgradeController>()) {
    upgrades->UpgradeApplied.Subscribe(this, [this](TypeUpgradeEnum type) {
      // Kinds other than Speed all lead to the size refresh, which just arrives at the same sum
      // when Length has not changed.
      type == TypeUpgradeEnum::Speed ? SetNewSpeed() : SetUpgradeSize();
    });
  }
  if (IWeaponCatalogue* weapons = LevelServices::Find<IWeaponCatalogue>()) {
    weapons->OnSetWeapon.Subscribe(this, [this](TypeWeaponEnum) { SetNewWeapon(); });
  }
}

void Player::SubscribeHelperTutor() {
  // A key of its own: the fighter's own movement handlers are already subscribed under `this`,
  // and a second subscription under the same key would be dropped as a duplicate.
  const void* key = &_needChangeShow;
  // The flag remembers what was last announced: ten moving steps in a row invoke the hint once
  // with true, and the first idle step after them invokes it once with false.
  _playerMove->OnMove.Subscribe(key, [this] {
    if (_needChangeShow) return;
    _needChangeShow = true;
    HelperTutorShown().Invoke(true);
  });
  _playerMove->OnIdle.Subscribe(key, [this] {
    if (!_needChangeShow) return;
    _needChangeShow = false;
    HelperTutorShown().Invoke(false);
  });
}

void Player::SetSavedSkin() {
  const ISkinCatalogue* catalogue = engine::FindObjectOfType<ISkinCatalogue>();
  // The number of the saved kind is used as the catalogue index, so the catalogue's order has to
  // match the enum. With 8 skins, 0 to 7 pass and 8 is refused.
  const int index = static_cast<int>(DataManager::Instance().PlayerData().CurrentTypeSkin);
  if (!catalogue || index < 0 || index >= catalogue->SkinCount()) {
    engine::Log::Error("Player: no skin of the saved kind in the catalogue");
    return;
  }
  SetSkin(catalogue->SkinTemplate(index));
}

void Player::SetNewWeapon() {
  // The old weapon goes before the new one is looked up, so a failed lookup leaves the fighter
  // unarmed. That is why the other methods test _currentWeapon before using it.
  ReleaseWeapon();
  _typeWeapon = DataManager::Instance().PlayerData().CurrentTypeWeapon;
  const IWeaponCatalogue* weapons = LevelServices::Find<IWeaponCatalogue>();
  const WeaponConfig* config = weapons ? weapons->GetWeaponConfig(_typeWeapon) : nullptr;
  if (!config || !_parts.weaponPointTransform) {
    engine::Log::Error("Player: no weapon to equip");
    return;
  }
  _ultimateDuration = config->UltimateDuration();
  engine::GameObject* copy = engine::Templates::Instantiate(config->WeaponMeleeTemplate(), _parts.weaponPointTransform);
  _currentWeapon = copy ? copy->GetComponent<WeaponMelee>() : nullptr;
  if (!_currentWeapon) {
    if (copy) engine::Destroy(copy);
    return;
  }
  copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  copy->SetActive(true);
  _currentWeapon->Init(*config, _parts.eventTrigger, GetAddBaseSizeWeapon(),
                       _characterConfig ? _characterConfig->AddSizeWeapon() : 0.0f, false);
  _currentWeapon->OnAttack.Subscribe(this, [this](bool special) { OnAttack(special); });
  _currentWeapon->OnEndAttack.Subscribe(this, [this] { OnEndAttack(); });
  _currentWeapon->OnEnemyDeath.Subscribe(this, [this](const std::optional<InfoDamage>& info) { OnEnemyDeath(info); });
  // The ultimate and the camera have to be told of each new weapon, since the one they were given
  // before has been destroyed.
  if (_playerUltimate) _playerUltimate->Init(_characterConfig ? _characterConfig->AddUltimate() : 0.0f, _currentWeapon);
  if (_parts.characterAnim) _parts.characterAnim->SetSpeedAttack(config->SpeedAttack());
  if (CameraFollow* follow = Follow()) follow->SetPlayerInfo(&GetTransform(), _currentWeapon);
}

void Player::ReleaseWeapon() {
  if (!_currentWeapon) return;
  // Unsubscribed first, so that a weapon on its way out can no longer change this fighter's state.
  _currentWeapon->OnAttack.Unsubscribe(this);
  _currentWeapon->OnEndAttack.Unsubscribe(this);
  _currentWeapon->OnEnemyDeath.Unsubscribe(this);
  // Destroying the weapon also drops its end-of-swing subscription.
  engine::Destroy(&_currentWeapon->GetGameObject());
  _currentWeapon = nullptr;
}

// This is the whole bonus, not an increment: 0.5 from the config and 0.2 from the Length upgrade
// give 0.7.
float Player::GetAddBaseSizeWeapon() const {
  return (Config() ? Config()->AddBaseSizeWeapon() : 0.0f) + UpgradeValue(TypeUpgradeEnum::Length);
}

void Player::SetUpgradeSize() {
  if (_currentWeapon) _currentWeapon->SetAddBaseSize(GetAddBaseSizeWeapon());
}

void Player::SetNewSpeed() {
  if (_parts.characterMove && _characterConfig) {
    // Computed from the configured base each time, so repeated calls do not pile up: a base of 5
    // and a bonus of 1 give 6 however often this runs.
    _parts.characterMove->SetMoveSpeed(_characterConfig->MoveSpeed() + UpgradeValue(TypeUpgradeEnum::Speed));
  }
}

void Player::InitParameter() {
  SetNewSpeed();
  if (_parts.characterMove && _characterConfig) _parts.characterMove->SetRotateSpeed(_characterConfig->RotateSpeed());
}

void Player::StartInfinityUltimate() {
  if (_playerUltimate) _playerUltimate->StartInfinityUltimate();
}

// A protected fighter answers with an empty result. Otherwise one hit kills, and a fighter already
// dead still returns its info without running Death again.
std::optional<InfoDamage> Player::GetDamage() {
  if (_isImmortality) return std::nullopt;
  if (!IsDead()) Death(true);
  return GetInfoDamage();
}

void Player::Update() {
  if (_parts.nameTag) {
    if (const engine::Camera* camera = engine::Camera::Main()) {
      _parts.nameTag->GetTransform().LookAt(camera->GetTransform().Position());
    }
  }
  if (_currentCharacterState == State::Death || _currentCharacterState == State::RoundEnd) return;
  // Tested before the swing check below, so a fighter that slides off in mid-swing still dies.
  // Spawn protection does not help here, as only GetDamage looks at it.
  if (GetTransform().Position().y < FallHeight) {
    Death(false);
    return;
  }
  if (_currentCharacterState == State::Attack) return;
  if (_playerMove && _parts.characterInput) _playerMove->SetMoveDirection(_parts.characterInput->GetMoveDirection());
}

void Player::FixedUpdate() {
  // While the game is paused or the fighter is pushed, stunned or swinging, Move is not called, so
  // no OnMove or OnIdle comes from it and no swing is asked for.
  if (_isPause || !_playerMove) return;
  if (_currentCharacterState == State::Push || _currentCharacterState == State::Stun || _currentCharacterState == State::Attack) {
    return;
  }
  _playerMove->Move();
}

void Player::OnMove() {
  // In an endless ultimate the move flag stays off, so walking does not mix with the attack
  // animation set in OnChangeState.
  const bool infinite = _playerUltimate && _playerUltimate->IsInfinity();
  if (!infinite && _parts.characterAnim) _parts.characterAnim->SetMoveState();
  _needAttack = true;
}

void Player::OnIdle() {
  if (_parts.characterAnim) _parts.characterAnim->SetIdleState();
  // Gives one swing per stop: moving sets _needAttack and the weapon's answer clears it, so a
  // fighter standing still does not swing again. Until that answer comes, each idle step repeats
  // the request.
  if (!_needAttack || _currentCharacterState == State::Death || !_currentWeapon) return;
  const bool charged = _playerUltimate && _playerUltimate->Charge() >= UltimateAttack::MaxCharge;
  _currentWeapon->StartAttack(charged);
}

void Player::OnAttack(bool isSpecialAttack) {
  _needAttack = false;
  _specialAttack = isSpecialAttack;
  if (_parts.characterAnim) {
    _parts.characterAnim->SetIdleState();
    _parts.characterAnim->SetAttackState(true, isSpecialAttack);
  }
  // The special branch returns before the state becomes Attack, so the fighter can still be
  // steered and moved during its ultimate.
  if (isSpecialAttack) {
    if (_playerUltimate) {
      _playerUltimate->StartUltimate(_ultimateDuration, [this] { OnUltimateEnd(); });
      _playerUltimate->SetEnabled(true);
    }
    DailyQuestManager::ReportQuest(DailyQuestType::UseUltimate, 1);
    return;
  }
  _currentCharacterState = State::Attack;
  if (_parts.attackAudioClip) engine::SoundManager::Instance().PlaySound(_parts.attackAudioClip);
}

void Player::OnEndAttack() {
  _needAttack = false;
  if (_parts.characterAnim) _parts.characterAnim->SetAttackState(false, false);
  // Only Attack is undone; a death, push or stun that arrived during the swing keeps its state.
  if (_currentCharacterState == State::Attack) _currentCharacterState = State::None;
}

void Player::OnUltimateEnd() {
  // This switches the weapon on even if no ultimate was running, so a caller that wants it off has
  // to disable it afterwards.
  if (_currentWeapon) _currentWeapon->SetEnabled(true);
  if (_playerUltimate) {
    _playerUltimate->SetEnabled(false);
    _playerUltimate->BreakUltimate();
  }
  if (_parts.characterAnim) _parts.characterAnim->SetAttackState(false, false);
}

void Player::OnEnemyDeath(const std::optional<InfoDamage>& info) {
  if (!info) return;
  // Only victims of kind AI feed the charge and the blade. At the default gain of 34 points
  // towards 100, the third kill fills the charge.
  if (info->TypeObject() == TypeObject::AI) {
    ChantEarned().Invoke();
    if (_playerUltimate) _playerUltimate->AddCharge();
    if (_currentWeapon) _currentWeapon->AddSize();
    DailyQuestManager::ReportQuest(DailyQuestType::KillEmpty, 1);
  }
  engine::Log::Error("Kill Enemy");
}

void Player::OnTriggerEnter(engine::Collider& other) {
  if (_currentCharacterState == State::Death || _currentCharacterState == State::RoundEnd) return;
  IDamageReceiver* coin = other.GetGameObject().GetComponent<IDamageReceiver>();
  // The kind is tested before GetDamage is called, because on a fighter such as this one that call
  // kills.
  if (!coin || coin->GetTypeObject() != TypeObject::Money) return;
  const std::optional<InfoDamage> info = coin->GetDamage();
  if (!info) return;
  // Fractions are dropped towards zero: 2.9 pays 2 coins, and the quest counts the same 2.
  const int coins = static_cast<int>(std::trunc(info->AddHelperValue()));
  DataManager::Instance().AddMoney(coins);
  DailyQuestManager::ReportQuest(DailyQuestType::GetMoney, coins);
}

// Collider and kinematic flag switch in opposite directions: an inactive body neither collides nor
// is moved by forces and gravity, so it stays where it died.
void Player::SetBodyActive(bool active) {
  if (_parts.mainCollider) _parts.mainCollider->SetEnabled(active);
  if (_parts.rigidbody) _parts.rigidbody->SetIsKinematic(!active);
}

void Player::Death(bool fromWeapon) {
  // Has to come first: it enables the weapon, which the steps below undo, and it clears the attack
  // flag before the death flag takes effect.
  OnUltimateEnd();
  if (_parts.characterAnim) _parts.characterAnim->SetDeathState(true);
  _currentCharacterState = State::Death;
  ShowNameTag(false);
  if (_needChangeShow) {  // a fighter that ran off the island never stopped: the hint goes with it
    _needChangeShow = false;
    HelperTutorShown().Invoke(false);
  }
  if (_playerMove) _playerMove->StopMove();
  if (_currentWeapon) {
    _currentWeapon->SetEnabled(false);
    _currentWeapon->GetGameObject().SetActive(false);
  }
  SetBodyActive(false);
  if (_playerUltimate) _playerUltimate->SetEnabled(false);
  _fell = !fromWeapon;
  // The effects belong to a weapon hit, not to a fall. They leave the fighter's tree here, and
  // Reborn hangs them back and turns them off.
  if (fromWeapon) {
    for (engine::GameObject* effect : _deathEffects) {
      effect->GetTransform().SetParent(nullptr, true);
      effect->SetActive(true);
    }
  }
  // Announced only now, when the state is Death and weapon and body are off, so that listeners and
  // the level flow meet a finished death.
  OnLose.Invoke();
  if (_parts.deathAudioClip) engine::SoundManager::Instance().PlaySound(_parts.deathAudioClip);
  if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->EndGame(false);
}

void Player::Reborn() {
  if (CameraFollow* follow = Follow()) follow->ToStartPos();
  _currentCharacterState = State::None;
  ShowNameTag(true);
  if (CharacterAnim* anim = _parts.characterAnim) {
    anim->SetIdleState();
    anim->SetDeathState(false);
    anim->SetResetState();
  }
  if (_playerMove) _playerMove->StartMove();
  if (_currentWeapon) {
    _currentWeapon->GetGameObject().SetActive(true);
    _currentWeapon->SetEnabled(true);
    _currentWeapon->CloseSwing();  // one cut short by the death, so the next stop swings again
  }
  SetBodyActive(true);
  // Revived where it lies, a fighter that fell would only drown again: the video was watched for
  // a second chance on the island.
  if (_fell) ReturnToIsland();
  _fell = false;
  if (_playerUltimate) _playerUltimate->SetEnabled(true);
  for (engine::GameObject* effect : _deathEffects) {
    effect->GetTransform().SetParent(&GetTransform(), false);
    effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->SetActive(false);
  }
  // The protection waits for the Game state again, so time spent outside it after the revival does
  // not use it up.
  StartImmortality();
  if (_skin) _skin->ResetReborn();
}

void Player::ReturnToIsland() {
  const IBotSpawner* spawner = engine::FindObjectOfType<IBotSpawner>();
  const engine::Transform* island = spawner ? spawner->Island() : nullptr;
  const glm::vec3 center = island ? island->Position() : glm::vec3(0.0f);
  // Searched at the island's height, however deep the body went.
  const glm::vec3 fellAt(GetTransform().Position().x, center.y, GetTransform().Position().z);
  const engine::NavMesh& walkable = GetGameObject().GetScene().System<engine::NavMesh>();
  // With the island at the origin, a fall at (30, -8, 40) is searched from (30, 0, 40). If (6, 0,
  // 8) is found, the way to the centre is (-6, 0, -8), and the fighter faces (-0.6, 0, -0.8). If
  // nothing is in reach, it stands at the centre.
  const glm::vec3 standAt = walkable.SamplePosition(fellAt, ReturnReach).value_or(center);
  glm::vec3 toCenter = center - standAt;
  toCenter.y = 0;
  // At the centre itself the direction has no length and cannot be normalized, so the present
  // rotation is kept.
  const glm::quat facing = glm::length(toCenter) > 1e-3f ? engine::LookRotation(glm::normalize(toCenter))
                                                         : GetTransform().Rotation();
  if (_parts.rigidbody) {
    _parts.rigidbody->SetPosition(standAt);
    _parts.rigidbody->SetRotation(facing);
  } else {
    GetTransform().SetPositionAndRotation(standAt, facing);
  }
}

void Player::OnRoundEnd(bool /*win*/) {
  if (_playerMove) _playerMove->StopMove();
  // Ends a running ultimate before the win trigger, so the attack flag is already off when that
  // fires.
  OnUltimateEnd();
  if (_parts.characterAnim) _parts.characterAnim->Win();
  if (_playerUltimate) _playerUltimate->BreakUltimate();
}

void Player::OnChangeState(StateGameEnum newState) {
  // Pausing stops only the physics steps; Update goes on reading the steering and checking for a
  // fall.
  _isPause = newState != StateGameEnum::Game;
  if (newState != StateGameEnum::Game || !_playerUltimate || !_playerUltimate->IsInfinity()) return;
  if (_parts.characterAnim) {
    _parts.characterAnim->SetIdleState();
    _parts.characterAnim->SetAttackState(true, true);
  }
  // An endless ultimate starts its swing as soon as play begins, without waiting for the fighter
  // to move and stop.
  if (_currentWeapon) _currentWeapon->StartAttack(true);
}

}  // namespace game
