/*
 * Turns a weapon kind into its tuning asset, using the enum value as an index into a table of
 * names.
 */
#include "game/progression/WeaponController.h"

#include <array>
#include <string>

#include "engine/core/Resources.h"
#include "game/combat/WeaponConfig.h"

namespace game {

namespace {

// The order must follow TypeWeaponEnum's values 0 to 8.
constexpr std::array<const char*, 9> WeaponAssets = {"SimpleSword", "LongSword", "Machete", "Axe",   "Lightsaber",
                                                     "IceCream",    "Lolipop",   "Pan",     "Guitar"};

}  // namespace

const WeaponConfig* WeaponController::GetWeaponConfig(TypeWeaponEnum type) const {
  // A negative kind becomes a huge index and falls back as Random (100) does.
  const auto index = static_cast<size_t>(type);
  const char* name = index < WeaponAssets.size() ? WeaponAssets[index] : WeaponAssets[0];
  return &engine::Resources::Load<WeaponConfig>(std::string("config/weapons/") + name);
}

}  // namespace game
