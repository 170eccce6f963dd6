#pragma once
// The nine outfits ("Skin_Default" ... "Skin_SkinStormtrooper"): the same body pieces in each
// outfit's own clothes colours, a distinctive accessory, and a broken-apart variant. Body and
// skin are drawn with the marked material "Character", which takes the fighter's colours.

#include <string>

#include "game/progression/TypeSkinEnum.h"

namespace game::content {

inline constexpr const char* CharacterMaterialName = "Character";

std::string SkinTemplateName(TypeSkinEnum type);
void RegisterSkinTemplates();

}  // namespace game::content
