/*
 * Starts and stops the navigation agent and the movement component together as a walking state
 * begins, ends or resumes.
 */
#include "game/combat/ai/NavigatingState.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "game/combat/fighter/CharacterMove.h"

namespace game {

void NavigatingState::Awake() { _agent = GetGameObject().GetComponent<engine::NavMeshAgent>(); }

bool NavigatingState::IsAgentOnMesh() const { return _agent && _agent->IsOnNavMesh(); }

void NavigatingState::LetAgentGo() {
  if (IsAgentOnMesh()) _agent->SetIsStopped(false);
}

void NavigatingState::HaltAgent() {
  if (IsAgentOnMesh()) _agent->SetIsStopped(true);
}

void NavigatingState::StopMove() {
  if (_characterMove) _characterMove->StopMove();
}

void NavigatingState::OnStart() {
  if (_characterMove) _characterMove->StartMove();
  LetAgentGo();
  // A pause left from an earlier activation must not carry over into this one.
  _isPause = false;
}

void NavigatingState::OnFinish() {
  StopMove();
  // A running agent would keep walking to its last destination under the next state.
  HaltAgent();
}

void NavigatingState::Resume() {
  _isPause = false;
  LetAgentGo();
}

}  // namespace game
