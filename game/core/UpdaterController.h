#pragma once
// Ticks the registered receivers about every third frame, and only while a round is played.
// One per game scene; registrations die with it.

#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/IUpdatable.h"

namespace game {

class UpdaterController final : public engine::Component {
 public:
  void AddBehaviour(IUpdatable* behaviour);
  void RemoveBehaviour(IUpdatable* behaviour);
  void ClearBehaviours() { _behaviours.clear(); }
  size_t BehaviourCount() const { return _behaviours.size(); }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<IUpdatable>> _behaviours;
  float _lastUpdateTime = -std::numeric_limits<float>::infinity();  // game time of the last pass
};

}  // namespace game
