#pragma once
// What the normal bot (AI) and the bonus bot (AIBonus) share: set-up with a weapon from the
// collection, the state machine over the state components of the template, the hesitation before
// a swing, the extra gravity, the fall test, the damage contract with loot, and death. The concrete
// bots decide how they perceive, when they swing and how a kill is accounted.

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/combat/GenerateObjInfo.h"
#include "game/combat/ai/EnemyStateType.h"
#include "game/combat/fighter/Character.h"
#include "game/core/IUpdatable.h"

namespace engine {
class GameObject;
}

namespace game {

class AIConfig;
class AttackZoneChecker;
class ChaseState;
class EnemyState;
class MoveState;
class UltimateAttack;
class VisibilityChecker;
class WeaponConfig;
class WeaponMelee;

// What a bot template wires in besides the fighter's parts; all live in the bot's tree.
struct BotParts {
  std::vector<EnemyState*> states;                // one per state type the template uses
  std::vector<engine::GameObject*> deathEffects;  // shown where the bot was hit to death
  bool fakeHide = false;                          // move the body far away at death
  VisibilityChecker* visibilityChecker = nullptr;
  AttackZoneChecker* attackZoneChecker = nullptr;
  UltimateAttack* ultimateAttack = nullptr;
};

class BotCharacter : public Character, public IUpdatable {
 public:
  // Game units per second squared added downwards each physics step while the round is played.
  static constexpr float ExtraGravity = 1.5f * 9.8f;
  // A bot below this height has fallen off the island.
  static constexpr float FallHeight = -0.5f;
  // Real seconds a dead bot stays in view before it is switched off.
  static constexpr float HideDelaySeconds = 3;

  // Raised before every switch with the old and the new state.
  engine::Event<EnemyStateType, EnemyStateType> OnEnemyStateChange;

  void SetBotParts(const BotParts& parts) { _botParts = parts; }
  const BotParts& GetBotParts() const { return _botParts; }

  game::TypeObject GetTypeObject() const override { return _parts.infoDamage.TypeObject(); }
  bool IsDead() const override;
  std::optional<InfoDamage> GetDamage() override;
  virtual void Death(bool fromWeapon) = 0;
  engine::GameObject& Obj() override { return GetGameObject(); }

  // Through the change step: refused while EndGame is current, and on an inactive bot.
  void ChangeState(EnemyStateType newStateType);
  // Nothing for a type the template does not carry, and before the set-up.
  EnemyState* GetState(EnemyStateType type) const;
  EnemyState* CurrentState() const { return _currentState; }
  std::optional<EnemyStateType> CurrentStateType() const;

  void OnRoundEnd(bool win) override;
  void OnContinue() override;

  WeaponMelee* CurrentWeapon() const { return _currentWeapon; }
  VisibilityChecker* Visibility() const { return _botParts.visibilityChecker; }
  AttackZoneChecker* AttackZone() const { return _botParts.attackZoneChecker; }
  bool IsPause() const { return _isPause; }
  // A hesitation was started and has not been dropped by a later move.
  bool HasHesitation() const { return static_cast<bool>(_attackCor); }
  const glm::vec2& DelayAttack() const { return _delayAttackVector2; }

 protected:
  void FixedUpdate() override;

  // The shared set-up; `config` must be an AIConfig. False (logged) when it is not or when the bot
  // got no weapon.
  bool InitBot(const game::CharacterConfig& config, int indexCharacter);
  virtual void OnWeaponConfig(const WeaponConfig& /*weaponConfig*/) {}
  void InitState();
  // Switches even while EndGame is current, and restarts a current state of the same type.
  void ForceState(EnemyStateType newStateType);

  // The weapon's notifications.
  virtual void OnStartAttack(bool isSpecialAttack) = 0;
  virtual void OnEndAttack() = 0;
  virtual void OnEnemyDeath(std::optional<InfoDamage> info) = 0;
  // Counts or replaces the bot after a death by a hit.
  virtual void AccountKill() = 0;
  // Accounts for a fall into the sea so that the round stays winnable: the kills it needs must
  // still be reachable once the bot is gone.
  virtual void AccountFall() = 0;
  // Whether the swing a hesitation ends in is the ultimate, asked when it ends.
  virtual bool WantsSpecialAttack() const { return false; }

  // True when the bot fell off the island (and so died).
  bool FallTest();
  // A last swing that began after the round ended was cut by the end-of-game pose; play resuming
  // closes it.
  void CloseCutSwing();
  // Play resuming after the round stood still: the bot stands up out of the end-of-game pose, so
  // that its swings, which end with their clip, end again. Only a bot in that pose is told, or
  // the request would wait and undo the pose at the next round end.
  void LeaveRoundEndPose();
  void StartHesitation(float seconds);
  void DropHesitation();
  bool IsCurrent(EnemyStateType type) const;
  MoveState* GetMoveState() const;
  ChaseState* GetChaseState() const;
  bool IsInCameraView() const;
  void PlayClip(const engine::AudioClip* clip) const;
  // The shared death; the bonus bot plays its clip before the body is hidden and leaves the registry.
  void Die(bool fromWeapon, bool clipBeforeHide);
  void StopMove();

  BotParts _botParts;
  std::array<EnemyState*, EnemyStateTypeCount> _states{};
  // Looked up once: perception asks for the chase state for every fighter it sees, every pass.
  ChaseState* _chaseState = nullptr;
  MoveState* _moveState = nullptr;
  EnemyState* _currentState = nullptr;
  WeaponMelee* _currentWeapon = nullptr;  // a child of the hand socket
  glm::vec2 _delayAttackVector2{0.0f};
  std::vector<GenerateObjInfo> _generatedObjects;
  bool _isPause = false;
  engine::RoutineHandle _attackCor;

 private:
  engine::Routine Hesitation(float seconds);
  void Switch(EnemyStateType newStateType);
  void DropLoot();
  void ScheduleHide();
};

}  // namespace game
