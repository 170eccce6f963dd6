#pragma once
// A bot of a normal level: wanders the island, chases the nearest fighter it sees (the player or
// another bot), and swings whenever it stops after having moved; at the player only after a
// random hesitation, at anything else almost at once. Its kills of other bots grow its blade and
// charge its spin. Its death counts for the round only inside the camera view; out of view the
// arena builder replaces it.

#include "game/combat/ai/BotCharacter.h"

namespace game {

class AI final : public BotCharacter {
 public:
  // Seconds of hesitation before swinging at anything but the player, at most.
  static constexpr float QuickDelayAttack = 0.1f;

  // `config` must be an AIConfig, an asset that outlives the level.
  void Init(const game::CharacterConfig& config, int indexCharacter) override;

  void OnUpdate() override;
  // A report on its own is a pass with one fighter in it.
  void UpdateDistance(float distance, IDamageReceiver& otherReceiver) override;
  // Every fighter seen may ask for a switch; the bot follows them on paper and switches once, to
  // where they end, so that a pass costs one switch however crowded the island is.
  void UpdateDistances(std::span<const SeenFighter> seen) override;
  void OnChangeState(StateGameEnum newState) override;
  void OnMove() override;
  void OnIdle() override;
  void Death(bool fromWeapon) override;

  bool NeedAttack() const { return _needAttack; }
  bool SpecialAttack() const { return _specialAttack; }
  float UltimateDuration() const { return _ultimateDuration; }

 protected:
  void OnWeaponConfig(const WeaponConfig& weaponConfig) override;
  void OnStartAttack(bool isSpecialAttack) override;
  void OnEndAttack() override;
  void OnEnemyDeath(std::optional<InfoDamage> info) override;
  void AccountKill() override;
  void AccountFall() override;
  bool WantsSpecialAttack() const override;

 private:
  void SwingTest();
  // A new bot takes this one's place; the kills needed stay the same.
  void Replace();
  // Where a distance pass has got to, fighter by fighter: the state and the target the rules have
  // chosen so far, and whether they stopped the bot on the way.
  struct PassPlan {
    EnemyStateType state = EnemyStateType::Idle;
    IDamageReceiver* target = nullptr;
    float targetDistance = 0;  // from the sight to `target`
    bool targetChanged = false;
    bool stopped = false;
  };
  // The switch one fighter of a pass asks for, made to the plan.
  void PlanSwitch(EnemyStateType wanted, PassPlan& plan);
  // Hands the plan's target, when it changed, to the sight and the chase.
  void TakeTarget(PassPlan& plan);
  void OnUltimateEnd();
  bool IsTargetPlayer() const;

  float _ultimateDuration = 5;
  bool _needAttack = false;
  bool _specialAttack = false;
};

}  // namespace game
