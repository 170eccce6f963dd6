#include "game/content/Assets.h"

#include "engine/core/Resources.h"
#include "game/combat/CameraConfig.h"
#include "game/combat/CharactersConfig.h"
#include "game/combat/WeaponConfig.h"
#include "game/core/RuntimeConsoleConfig.h"

namespace game {

void DeclareAssets() {
  engine::Resources::Declare<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName);
  engine::Resources::Declare<CameraConfig>(CameraConfig::AssetName);
  engine::Resources::Declare<CharactersConfig>(CharactersConfig::AssetName);
  engine::Resources::Declare<WeaponConfig>("config/weapons/SimpleSword");
  engine::Resources::Declare<WeaponConfig>("config/weapons/LongSword");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Machete");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Axe");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Lightsaber");
  engine::Resources::Declare<WeaponConfig>("config/weapons/IceCream");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Lolipop");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Pan");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Guitar");
}

}  // namespace game
