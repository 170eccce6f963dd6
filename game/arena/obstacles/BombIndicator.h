#pragma once
// A lit bomb's blast-radius marker on the ground: a ring at the full radius and a disc that
// grows toward it while the fuse burns.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class BombIndicator final : public engine::Component {
 public:
  // Both nodes live in the marker's tree; `minScale` is the disc's smallest scale.
  void SetParts(float minScale, engine::Transform* back, engine::Transform* indicator) {
    _minScale = minScale;
    _back = back;
    _indicator = indicator;
  }

  void Init(float baseScale) { SetStartSize(baseScale); }
  // The ring at `baseScale`, the disc at its smallest.
  void SetStartSize(float baseScale);
  // The disc at `value` of the way to the ring, within its bounds; `completeEvent` hides it.
  void UpdateSize(float value, bool completeEvent);

  float Value() const { return _value; }
  float MaxScale() const { return _maxScale; }

 private:
  float _minScale = 0.2f;
  float _maxScale = 1;
  engine::Transform* _back = nullptr;
  engine::Transform* _indicator = nullptr;
  float _value = 0;
};

}  // namespace game
