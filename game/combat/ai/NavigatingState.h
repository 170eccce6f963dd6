#pragma once
// The base of the states in which the bot walks on the navigation mesh (wandering, chasing): the
// agent of the state's object, the bot's movement component and the pause flag.

#include "game/combat/ai/EnemyState.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class CharacterMove;

class NavigatingState : public EnemyState {
 public:
  // The movement component lives on the bot, as long as this state.
  void Init(CharacterMove* characterMove) { _characterMove = characterMove; }

  void OnStart() override;
  void OnFinish() override;
  void Resume() override;

  bool IsPause() const { return _isPause; }

 protected:
  explicit NavigatingState(EnemyStateType stateType) : EnemyState(stateType) {}
  void Awake() override;

  bool IsAgentOnMesh() const;
  void LetAgentGo();
  void HaltAgent();
  void StopMove();

  CharacterMove* _characterMove = nullptr;
  engine::NavMeshAgent* _agent = nullptr;  // on this state's object
  bool _isPause = false;
};

}  // namespace game
