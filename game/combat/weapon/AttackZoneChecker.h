#pragma once
// A bot's swing range: whether a target at some distance is close enough to swing at.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class AttackZoneChecker final : public engine::Component {
 public:
  void Init(engine::Transform* target, float distance) {
    _target = target;
    _distance = distance;
  }
  bool CheckCanAttack(float distance) const { return distance <= _distance; }

  engine::Transform* Target() const { return _target; }
  float Distance() const { return _distance; }

 private:
  engine::Transform* _target = nullptr;  // or none; the bonus bot aims at the player
  float _distance = 0;
};

}  // namespace game
