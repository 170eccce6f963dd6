#include "game/content/Assets.h"

#include "engine/core/Resources.h"
#include "game/arena/LevelConfig.h"
#include "game/arena/ObjectsConfig.h"
#include "game/arena/WorldConfig.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/ProfileConfig.h"

namespace game {

void DeclareAssets() {
  engine::Resources::Declare<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName);
  // The world looks' ObjectsLocationConfig assets load with the WorldConfig that names them.
  engine::Resources::Declare<LevelConfig>(LevelConfig::AssetName);
  engine::Resources::Declare<WorldConfig>(WorldConfig::AssetName);
  engine::Resources::Declare<ObjectsConfig>(ObjectsConfig::AssetName);
  engine::Resources::Declare<ProfileConfig>(ProfileConfig::AssetName);
}

}  // namespace game
