#pragma once
// A ring that drains as a countdown runs: full when its screen shows, empty after `seconds` of
// game time, so the time left reads at a glance and not only from the number inside it.

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class CountdownRing final : public engine::Component {
 public:
  void Init(engine::Image* ring, float seconds) {
    _ring = ring;
    _seconds = seconds;
  }
  float Remaining() const { return _remaining; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Image* _ring = nullptr;  // on this object, filled radially
  float _seconds = 1;
  float _remaining = 1;
};

}  // namespace game
