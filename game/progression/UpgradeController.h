#pragma once
// The two upgrades (movement speed, weapon length) and their prices.

#include "engine/scene/Component.h"
#include "game/progression/TypeUpgradeEnum.h"

namespace game {

struct UpgradeConfig;

class UpgradeController final : public engine::Component {
 public:
  void Init(const UpgradeConfig* config) { _config = config; }
  // What the bought levels of the upgrade add (speed in units per second, length in blade
  // size); nothing until the upgrade prices arrive.
  float GetValue(TypeUpgradeEnum /*typeUpgrade*/) const { return 0; }

 private:
  const UpgradeConfig* _config = nullptr;
};

}  // namespace game
