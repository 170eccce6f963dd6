#pragma once
// What the fighters ask of the weapon collection: the configuration of a weapon kind, and word
// of the player's newly equipped weapon (by which the live player re-arms). Found in the loaded
// scenes by the bots, in the level's services by the player.

#include "engine/core/Event.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

class WeaponConfig;

class IWeaponCatalogue {
 public:
  virtual ~IWeaponCatalogue() = default;

  engine::Event<TypeWeaponEnum> OnSetWeapon;

  // An asset that outlives the level, or nullptr for an unknown kind.
  virtual const WeaponConfig* GetWeaponConfig(TypeWeaponEnum type) const = 0;
};

}  // namespace game
