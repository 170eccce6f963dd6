#pragma once
// A bot's sight: how far it sees (units, fixed at set-up) and the fighter it has in view.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/combat/IDamageReceiver.h"

namespace game {

class VisibilityChecker final : public engine::Component {
 public:
  void Init(IDamageReceiver* target, float distance);
  // Read as none once the target's object is destroyed.
  void SetTarget(IDamageReceiver* target) { _target = engine::RefToInterface(target); }
  IDamageReceiver* Target() const { return _target.Get(); }
  float Distance() const { return _distance; }

  bool CheckVisibility(float distance) const { return distance <= _distance; }
  // From this object to the target; the largest finite float without one.
  float GetCurrentDistance() const;
  // True (and logged) once the target is at least twice the sight distance away.
  bool CheckLoseByDistance() const;

 private:
  engine::Ref<IDamageReceiver> _target;
  float _distance = 0;
};

}  // namespace game
