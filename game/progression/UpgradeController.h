#pragma once
// The two upgrades (movement speed, weapon length) and their prices.

#include "engine/scene/Component.h"

namespace game {

struct UpgradeConfig;

class UpgradeController final : public engine::Component {
 public:
  void Init(const UpgradeConfig* config) { _config = config; }

 private:
  const UpgradeConfig* _config = nullptr;
};

}  // namespace game
