#pragma once
// One entry of the skin catalogue: the outfit's template (a Skin component at its root), its
// kind, its two shop icons (sprite names) and its weight in the random unlock.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/TypeSkinEnum.h"

namespace game {

class SkinInfo {
 public:
  SkinInfo() = default;
  SkinInfo(std::string skin, TypeSkinEnum typeSkin, std::string skinSprite, std::string skinLockSprite, float chance)
      : _skin(std::move(skin)),
        _typeSkin(typeSkin),
        _skinSprite(std::move(skinSprite)),
        _skinLockSprite(std::move(skinLockSprite)),
        _chance(chance) {}

  // The name of the outfit's template.
  const std::string& Skin() const { return _skin; }
  TypeSkinEnum TypeSkin() const { return _typeSkin; }
  const std::string& SkinSprite() const { return _skinSprite; }
  const std::string& SkinLockSprite() const { return _skinLockSprite; }
  // Relative weight in the random unlock; only the ratios between entries matter.
  float Chance() const { return _chance; }

  // "TypeSkin" is written by name ("SkinMonk") or number.
  friend void from_json(const nlohmann::json& json, SkinInfo& info);

 private:
  std::string _skin;
  TypeSkinEnum _typeSkin = TypeSkinEnum::Default;
  std::string _skinSprite;
  std::string _skinLockSprite;
  float _chance = 1;
};

}  // namespace game
