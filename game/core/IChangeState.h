#pragma once
// Told of every change of the global game state, even when the state stays the same.

#include "game/core/StateGameEnum.h"

namespace game {

class IChangeState {
 public:
  virtual ~IChangeState() = default;
  virtual void OnChangeState(StateGameEnum newState) = 0;
};

}  // namespace game
