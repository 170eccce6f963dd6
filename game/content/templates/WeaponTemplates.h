#pragma once
// The nine weapon templates ("Weapon_SimpleSword" ... "Weapon_Guitar"): a grip at the hand
// socket, a shaft that stretches with the blade size, an unscaled tip that rides on the shaft's
// end, and trigger volumes along the shaft and around the tip. The blade points along +y.

#include <string>

#include "game/progression/TypeWeaponEnum.h"

namespace game::content {

std::string WeaponTemplateName(TypeWeaponEnum type);
void RegisterWeaponTemplates();

}  // namespace game::content
