#pragma once
// The player's fighter.

#include "engine/scene/Component.h"

namespace game {

class Player final : public engine::Component {
 public:
  void OnRoundEnd(bool win) { _lastRoundEnd = win ? 1 : 0; }
  void Reborn() { ++_rebornCount; }

  int LastRoundEnd() const { return _lastRoundEnd; }  // -1 before any, 0 lost, 1 won
  int RebornCount() const { return _rebornCount; }

 private:
  int _lastRoundEnd = -1;
  int _rebornCount = 0;
};

}  // namespace game
