#pragma once
// One state of a bot's state machine, a component on the bot. Exactly the current state is
// enabled, so only it gets a per-frame step.

#include "engine/scene/Component.h"
#include "game/combat/ai/EnemyStateType.h"

namespace game {

class EnemyState : public engine::Component {
 public:
  EnemyStateType StateType() const { return _stateType; }

  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void Pause() {}
  virtual void Resume() {}

  void ActivateState() {
    SetEnabled(true);
    OnStart();
  }
  void DeactivateState() {
    OnFinish();
    SetEnabled(false);
  }

 protected:
  explicit EnemyState(EnemyStateType stateType) : _stateType(stateType) {}

 private:
  EnemyStateType _stateType;
};

}  // namespace game
