#pragma once
// The configuration assets a game session hands to its per-level controllers. The scene
// builder fills it; the assets live in the resource cache for the whole run.

namespace game {

struct WorldConfig;
struct ObjectsConfig;
struct LevelConfig;
struct PlayerConfig;
struct WeaponInformationConfig;
struct SkinsConfig;
struct CharactersConfig;
struct ConfigDailyQuests;
struct UpgradeConfig;
struct ProfileConfig;
struct RouletteConfig;

struct SessionConfigs {
  const WorldConfig* worldConfig = nullptr;
  const ObjectsConfig* objectsConfig = nullptr;
  const LevelConfig* levelConfig = nullptr;
  const PlayerConfig* playerConfig = nullptr;
  const WeaponInformationConfig* weaponConfig = nullptr;
  const SkinsConfig* skinsConfig = nullptr;
  const CharactersConfig* charactersConfig = nullptr;
  const ConfigDailyQuests* dailyQuestsConfig = nullptr;
  const UpgradeConfig* upgradeConfig = nullptr;
  const ProfileConfig* profileConfig = nullptr;
  const RouletteConfig* rouletteConfig = nullptr;
};

}  // namespace game
