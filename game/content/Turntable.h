#pragma once
// Turns its object slowly about its own up axis, in real time, so a shop's preview keeps showing
// every side of the item also while the game clock stands still.

#include "engine/scene/Component.h"

namespace game::content {

class Turntable final : public engine::Component {
 public:
  void SetDegreesPerSecond(float degreesPerSecond) { _degreesPerSecond = degreesPerSecond; }

 protected:
  void Update() override;

 private:
  float _degreesPerSecond = 40;
  float _angle = 0;
};

}  // namespace game::content
