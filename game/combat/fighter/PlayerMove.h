#pragma once
// The player fighter's movement: each physics step it pushes the body toward the wanted
// direction at the move speed, with a bounded change per step, faces the way it goes, and
// reports whether it is moving or at rest (the player's swing cycle hangs on that).

#include <glm/vec3.hpp>

#include "game/combat/fighter/CharacterMove.h"

namespace game {

class PlayerMove final : public CharacterMove {
 public:
  // A body speed at or below this, or no wanted direction, counts as at rest.
  static constexpr float RestSpeed = 0.01f;

  void Move() override;
  void StopMove() override;
  void StartMove() override;
  virtual void SetMaxVelocity(float maxVelocityChange) { _maxVelocityChange = maxVelocityChange; }

  // World direction; its vertical part is ignored and its length does not matter.
  void SetMoveDirection(const glm::vec3& direction) { _moveDirection = direction; }
  const glm::vec3& MoveDirection() const { return _moveDirection; }
  const glm::vec3& TargetVelocity() const { return _targetVelocity; }
  float MaxVelocityChange() const { return _maxVelocityChange; }

 private:
  float _maxVelocityChange = 0;
  glm::vec3 _targetVelocity{0.0f};
  glm::vec3 _moveDirection{0.0f};
};

}  // namespace game
