#pragma once
// The player's fighter. It steers by the joystick and swings by itself each time it comes to
// rest after moving (the spin instead, once the ultimate is charged). Kills of bots grow its
// blade and charge the spin; touching a coin collects it. A hit, a blast or a fall off the
// island kills it and loses the round; an extra life brings it back where it lies, or after a
// fall onto the nearest shore of the island.

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/fighter/Character.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerMove;
class UltimateAttack;
class WeaponMelee;
struct PlayerConfig;

class Player final : public Character {
 public:
  // Below this height the fighter has fallen off the island.
  static constexpr float FallHeight = -0.5f;
  // Spin seconds until a weapon is equipped.
  static constexpr float DefaultUltimateDuration = 5;

  engine::Event<> OnLose;

  // What the HUD shows for the player's fighter: the movement hint (on when it first moves in
  // the first level, off when it stops or dies) and a chant for each bot it kills.
  static engine::Event<bool>& HelperTutorShown() {
    static engine::Event<bool> event;
    return event;
  }
  static engine::Event<>& ChantEarned() {
    static engine::Event<> event;
    return event;
  }

  // The template's ultimate and the effects shown where a hit killed the fighter (objects in
  // its tree, kept inactive).
  void SetPlayerParts(UltimateAttack* ultimate, std::vector<engine::GameObject*> deathEffects) {
    _playerUltimate = ultimate;
    _deathEffects = std::move(deathEffects);
  }

  game::TypeObject GetTypeObject() const override { return game::TypeObject::Player; }
  std::optional<InfoDamage> GetDamage() override;
  bool IsDead() const override { return _currentCharacterState == State::Death; }
  void UpdateDistance(float /*distance*/, IDamageReceiver& /*otherReceiver*/) override {}

  // `config` must be the session's PlayerConfig; it outlives the level.
  void Init(const game::CharacterConfig& config, int indexCharacter) override;
  void InitParameter() override;
  // Re-equips the saved weapon.
  void SetNewWeapon();
  void SetUpgradeSize();
  void SetNewSpeed();
  void StartInfinityUltimate();
  void Reborn();
  void OnRoundEnd(bool win) override;
  void OnChangeState(StateGameEnum newState) override;
  void OnMove() override;
  void OnIdle() override;

  float GetAddBaseSizeWeapon() const;
  WeaponMelee* CurrentWeapon() const { return _currentWeapon; }
  UltimateAttack* PlayerUltimate() const { return _playerUltimate; }
  PlayerMove* GetPlayerMove() const { return _playerMove; }
  bool NeedAttack() const { return _needAttack; }
  bool IsPause() const { return _isPause; }
  bool IsSpecialAttack() const { return _specialAttack; }
  bool NeedChangeShow() const { return _needChangeShow; }

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Death(bool fromWeapon);
  void OnAttack(bool isSpecialAttack);
  void OnEndAttack();
  void OnUltimateEnd();
  void OnEnemyDeath(const std::optional<InfoDamage>& info);
  void ReleaseWeapon();
  void SetSavedSkin();
  void SubscribeShopChanges();
  void SubscribeHelperTutor();
  void SetBodyActive(bool active);
  // Stands the fighter on the island's walkable surface nearest to where it fell, facing the centre.
  void ReturnToIsland();
  const PlayerConfig* Config() const;

  WeaponMelee* _currentWeapon = nullptr;  // a child of the hand socket
  UltimateAttack* _playerUltimate = nullptr;
  std::vector<engine::GameObject*> _deathEffects;
  PlayerMove* _playerMove = nullptr;
  float _ultimateDuration = DefaultUltimateDuration;
  bool _specialAttack = false;
  bool _needAttack = false;
  bool _isPause = false;
  bool _needChangeShow = false;
  bool _fell = false;
};

}  // namespace game
