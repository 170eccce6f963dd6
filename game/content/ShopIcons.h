#pragma once
// The shop icons of the weapons and skins, painted as UI sprites: "weapon_<Name>" and
// "skin_<Name>" in the item's colours when owned, the same names with "_locked" as a dark
// silhouette under a padlock. The catalogues name them.

#include <string>

#include "game/progression/TypeSkinEnum.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game::content {

std::string WeaponIconName(TypeWeaponEnum type, bool locked);
std::string SkinIconName(TypeSkinEnum type, bool locked);
void RegisterShopIcons();

}  // namespace game::content
