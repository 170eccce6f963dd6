#pragma once
// What the bots ask of the weapon collection: the configuration of a weapon kind, Random drawing
// one. Found in the loaded scenes.

#include "game/progression/TypeWeaponEnum.h"

namespace game {

class WeaponConfig;

class IWeaponCatalogue {
 public:
  virtual ~IWeaponCatalogue() = default;
  // An asset that outlives the level, or nullptr for an unknown kind.
  virtual const WeaponConfig* GetWeaponConfig(TypeWeaponEnum type) const = 0;
};

}  // namespace game
