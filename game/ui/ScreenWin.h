#pragma once
// The won round: pays the level's reward and leads to the next level.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenWin final : public GUIScreen {
 public:
  void Init(int reward) { _reward = reward; }
  int Reward() const { return _reward; }

 private:
  int _reward = 0;
};

}  // namespace game
