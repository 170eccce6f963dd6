#pragma once
// Drives a fighter's animation state machine through its named parameters. The animator sits on
// the fighter's model, a child of the fighter; it is found when this component wakes.

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterAnim : public engine::Component {
 public:
  static constexpr const char* SPEED_ATTACK_PARAM = "speedAttack";
  static constexpr const char* MOVE_PARAM = "move";
  static constexpr const char* ATTACK_PARAM = "attack";
  static constexpr const char* DEATH_PARAM = "death";
  static constexpr const char* WIN_PARAM = "win";
  static constexpr const char* END_PARAM = "endGame";
  static constexpr const char* RESET_PARAM = "standup";

  virtual void SetMoveState();
  virtual void SetIdleState();
  virtual void SetEndGameState();
  // The special flag is for fighters that spin (see UltimateCharacterAnim).
  virtual void SetAttackState(bool b, bool specialAttack);
  virtual void SetDeathState(bool b);
  virtual void Win();
  virtual void SetAttack() {}

  void SetSpeedAttack(float speed);
  void Pause();
  void Resume();
  void SetResetState();

  engine::Animator* GetAnimator() const { return _animator; }
  void SetAnimator(engine::Animator* animator) { _animator = animator; }

 protected:
  void Awake() override;

  engine::Animator* _animator = nullptr;  // in this object's tree; lives as long as it
};

}  // namespace game
