#pragma once
// Chasing: the bot runs to its target's position, re-aimed every frame.

#include "engine/scene/Ref.h"
#include "game/combat/ai/NavigatingState.h"

namespace engine {
class Transform;
}

namespace game {

class ChaseState final : public NavigatingState {
 public:
  ChaseState() : NavigatingState(EnemyStateType::Chase) {}

  using NavigatingState::Init;
  void Init(engine::Transform* target) { SetTarget(target); }
  // The target's scene node, or none; read as none once its object is destroyed.
  virtual void SetTarget(engine::Transform* target);
  engine::Transform* Target() const { return _target.Get(); }

  void Pause() override;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Transform> _target;
};

}  // namespace game
