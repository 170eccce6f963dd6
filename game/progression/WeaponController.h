#pragma once
// The weapon collection: which weapons exist, which are unlocked, which is chosen.

#include "engine/scene/Component.h"

namespace game {

struct WeaponInformationConfig;

class WeaponController final : public engine::Component {
 public:
  void Init(const WeaponInformationConfig* config) { _config = config; }

 private:
  const WeaponInformationConfig* _config = nullptr;
};

}  // namespace game
