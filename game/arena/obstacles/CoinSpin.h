#pragma once
// Turns a coin's model about the vertical so its gold face catches the light as it lies on the
// island: a still disc seen from above reads as a pebble.

#include "engine/scene/Component.h"

namespace game {

class CoinSpin final : public engine::Component {
 public:
  static constexpr float DegreesPerSecond = 150;

 protected:
  void Update() override;

 private:
  float _angle = 0;
};

}  // namespace game
