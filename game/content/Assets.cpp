/*
 * Names the configuration assets one by one, each paired with the type it is to be read as, so
 * that a single call at start-up covers them. Types with one asset carry its name in AssetName;
 * weapons share one type and are listed by path, and the bots' assets are left to their own
 * module. The localization dictionary takes a separate check because it is not JSON.
 */
#include "game/content/Assets.h"

#include "engine/core/Resources.h"
#include "game/arena/config/LevelConfig.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/combat/camera/CameraConfig.h"
#include "game/combat/fighter/CharactersConfig.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/content/templates/BotTemplates.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/UpgradeConfig.h"
#include "game/progression/profile/ProfileConfig.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "game/progression/save/DefaultProfile.h"
#include "game/services/ads/AdsConfig.h"
#include "game/services/store/LocalStoreConfig.h"
#include "game/shop/PurchaseConfig.h"
#include "game/shop/SkinsConfig.h"
#include "game/shop/WeaponInformationConfig.h"
#include "game/ui/widgets/PolicyPopupConfig.h"

namespace game {

void DeclareAssets() {
  engine::Resources::Declare<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName);
  engine::Resources::Declare<AdsConfig>(AdsConfig::AssetName);
  engine::Resources::Declare<UpgradeConfig>(UpgradeConfig::AssetName);
  engine::Resources::Declare<ConfigDailyQuests>(ConfigDailyQuests::AssetName);
  engine::Resources::Declare<RouletteConfig>(RouletteConfig::AssetName);
  engine::Resources::Declare<DefaultProfile>(DefaultProfile::AssetName);
  // The world looks' ObjectsLocationConfig assets load with the WorldConfig that names them.
  engine::Resources::Declare<LevelConfig>(LevelConfig::AssetName);
  engine::Resources::Declare<WorldConfig>(WorldConfig::AssetName);
  engine::Resources::Declare<ObjectsConfig>(ObjectsConfig::AssetName);
  engine::Resources::Declare<ProfileConfig>(ProfileConfig::AssetName);
  engine::Resources::Declare<PurchaseConfig>(PurchaseConfig::AssetName);
  engine::Resources::Declare<LocalStoreConfig>(LocalStoreConfig::AssetName);
  engine::Resources::Declare<PolicyPopupConfig>(PolicyPopupConfig::AssetName);
  // The dictionary is XML, not a JSON asset, so it is checked here rather than declared.
  DTextSource::CheckAsset(DLocalizationManager::ResourceName);
  engine::Resources::Declare<CameraConfig>(CameraConfig::AssetName);
  engine::Resources::Declare<CharactersConfig>(CharactersConfig::AssetName);
  engine::Resources::Declare<PlayerConfig>(PlayerConfig::AssetName);
  // WeaponConfig has no AssetName, since one type serves many assets, so the paths are written out
  // by hand. A new weapon kind needs its own line here, or a mistake in its file, such as a
  // MaxSizeWeapon below its MinSizeWeapon, is not caught by this start-up pass.
  engine::Resources::Declare<WeaponConfig>("config/weapons/SimpleSword");
  engine::Resources::Declare<WeaponConfig>("config/weapons/LongSword");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Machete");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Axe");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Lightsaber");
  engine::Resources::Declare<WeaponConfig>("config/weapons/IceCream");
  // The string is the asset's name letter for letter; respelling it here alone would ask for a
  // different asset.
  engine::Resources::Declare<WeaponConfig>("config/weapons/Lolipop");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Pan");
  engine::Resources::Declare<WeaponConfig>("config/weapons/Guitar");
  engine::Resources::Declare<WeaponInformationConfig>(WeaponInformationConfig::AssetName);
  engine::Resources::Declare<SkinsConfig>(SkinsConfig::AssetName);
  // Bot assets are declared next to the bot templates, so additions there need no change in this
  // list.
  content::DeclareBotAssets();
}

}  // namespace game
