#pragma once
// The weapon collection: which weapons exist, which are unlocked, which is chosen.

#include "engine/scene/Component.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

struct WeaponInformationConfig;
class WeaponConfig;

class WeaponController final : public engine::Component {
 public:
  void Init(const WeaponInformationConfig* config) { _config = config; }
  // The tuning of a weapon kind, the asset "config/weapons/<kind>"; Random and unknown kinds
  // give the simple sword. The asset lives in the resource cache for the run.
  const WeaponConfig* GetWeaponConfig(TypeWeaponEnum type) const;

 private:
  const WeaponInformationConfig* _config = nullptr;
};

}  // namespace game
