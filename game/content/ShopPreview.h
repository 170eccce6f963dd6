#pragma once
// The shops' 3D previews: one stage for the weapons and one for the outfits, far from the
// island, each with a camera drawing into a render texture that the shop shows as a sprite
// ("weapon_preview", "skin_preview"). Everything starts hidden; the collections show one model
// at a time.

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class SkinsController;
class WeaponController;
}  // namespace game

namespace game::content {

inline constexpr const char* WeaponPreviewTexture = "weapon_preview";
inline constexpr const char* SkinPreviewTexture = "skin_preview";

void BuildWeaponPreview(engine::Scene& scene, WeaponController& weaponController);
void BuildSkinPreview(engine::Scene& scene, SkinsController& skinsController);

}  // namespace game::content
