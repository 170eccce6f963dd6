#pragma once
// The camera rig that follows the player: the menu's intro move, the play position and the
// win move.

#include "engine/scene/Component.h"

namespace game {

class CameraFollow final : public engine::Component {
 public:
  void StartAnim() { ++_startAnimCount; }
  void ToStartPos() { ++_toStartPosCount; }
  void WinAnim() { ++_winAnimCount; }

  int StartAnimCount() const { return _startAnimCount; }
  int ToStartPosCount() const { return _toStartPosCount; }
  int WinAnimCount() const { return _winAnimCount; }

 private:
  int _startAnimCount = 0;
  int _toStartPosCount = 0;
  int _winAnimCount = 0;
};

}  // namespace game
