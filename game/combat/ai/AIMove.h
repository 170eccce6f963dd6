#pragma once
// A bot's movement: its navigation agent walks it while it moves; when it stops the agent lets go
// and the rigid body takes over, so a standing bot can be pushed and can fall. Ticked by the update
// dispatch, it reports whether the agent is under way.

#include "game/combat/fighter/CharacterMove.h"
#include "game/core/IUpdatable.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class AIMove final : public CharacterMove, public IUpdatable {
 public:
  // The agent is on this object, set by the template.
  void SetAgent(engine::NavMeshAgent* agent) { _agent = agent; }
  engine::NavMeshAgent* Agent() const { return _agent; }

  // Also registers with the session's update dispatch.
  void Init(engine::Rigidbody* rigidbody) override;
  void StopMove() override;
  void StartMove() override;
  void SetMoveSpeed(float moveSpeed) override;
  void SetRotateSpeed(float rotateSpeed) override;
  // OnMove while the agent asks for a speed of at least 0.1 units per second.
  void Move() override;

  void OnUpdate() override { Move(); }
  void OnPause() override;
  void OnContinue() override;
  engine::GameObject& Obj() override { return GetGameObject(); }

 private:
  void SetBodyDriven(bool driven);

  engine::NavMeshAgent* _agent = nullptr;
};

}  // namespace game
