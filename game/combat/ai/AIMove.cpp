#include "game/combat/ai/AIMove.h"

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelServices.h"
#include "game/core/UpdaterController.h"

namespace game {

void AIMove::Init(engine::Rigidbody* rigidbody) {
  CharacterMove::Init(rigidbody);
  if (game::UpdaterController* updater = LevelServices::Find<UpdaterController>()) updater->AddBehaviour(this);
}

// The agent and the body never drive the fighter at once: the agent's body follows kinematically.
void AIMove::SetBodyDriven(bool driven) {
  if (_rigidbody) _rigidbody->SetIsKinematic(!driven);
}

void AIMove::StopMove() {
  if (_agent) {
    if (_agent->IsOnNavMesh()) _agent->SetIsStopped(true);
    _agent->SetEnabled(false);
  }
  SetBodyDriven(true);
  OnIdle.Invoke();
}

void AIMove::StartMove() {
  if (!_agent) return;
  _agent->SetEnabled(true);
  // Off the mesh (falling into the sea) the body keeps falling.
  const bool onMesh = _agent->IsOnNavMesh();
  SetBodyDriven(!onMesh);
  if (onMesh) _agent->SetIsStopped(false);
}

void AIMove::SetMoveSpeed(float moveSpeed) {
  CharacterMove::SetMoveSpeed(moveSpeed);
  if (_agent) _agent->SetSpeed(moveSpeed);
}

void AIMove::SetRotateSpeed(float rotateSpeed) {
  CharacterMove::SetRotateSpeed(rotateSpeed);
  if (_agent) _agent->SetAngularSpeed(rotateSpeed);
}

void AIMove::Move() {
  // A disabled agent keeps the last velocity it was given; it no longer asks for any.
  if (!_agent || !_agent->IsOnNavMesh()) return;
  if (glm::length(_agent->DesiredVelocity()) >= 0.1f) OnMove.Invoke();
}

void AIMove::OnPause() {
  if (_agent && _agent->IsOnNavMesh()) _agent->SetIsStopped(true);
}

void AIMove::OnContinue() {
  if (_agent && _agent->IsOnNavMesh()) _agent->SetIsStopped(false);
}

}  // namespace game
