/*
 * Sends the agent toward the target's current position each frame, unless the state is paused, the
 * target is gone or the agent is off the mesh.
 */
#include "game/combat/ai/ChaseState.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void ChaseState::SetTarget(engine::Transform* target) {
  _target = target ? engine::Ref<engine::Transform>(target, target->GetGameObject()) : engine::Ref<engine::Transform>();
}

void ChaseState::Pause() {
  // Without the flag, Update would keep setting destinations on the halted agent.
  _isPause = true;
  HaltAgent();
}

void ChaseState::Update() {
  engine::Transform* target = _target.Get();
  if (!target || _isPause || !IsAgentOnMesh()) return;
  _agent->SetDestination(target->Position());
}

}  // namespace game
