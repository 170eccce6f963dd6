#pragma once
// A fighter's movement strategy. Its Move() step raises OnMove or OnIdle, to which the fighter
// subscribes its swing logic. The player's and the bots' movers derive from it.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterMove : public engine::Component {
 public:
  engine::Event<> OnMove;
  engine::Event<> OnIdle;

  virtual void Move() = 0;
  // The body lives on the fighter's object, as long as this component.
  virtual void Init(engine::Rigidbody* rigidbody) { _rigidbody = rigidbody; }
  virtual void SetMoveSpeed(float moveSpeed) { _moveSpeed = moveSpeed; }
  virtual void SetRotateSpeed(float rotateSpeed) { _rotateSpeed = rotateSpeed; }
  virtual void StopMove() {}
  virtual void StartMove() {}

  float MoveSpeed() const { return _moveSpeed; }
  float RotateSpeed() const { return _rotateSpeed; }

 protected:
  float _moveSpeed = 0;
  float _rotateSpeed = 0;
  engine::Rigidbody* _rigidbody = nullptr;
};

}  // namespace game
