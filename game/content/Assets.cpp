#include "game/content/Assets.h"

#include "engine/core/Resources.h"
#include "game/core/RuntimeConsoleConfig.h"

namespace game {

void DeclareAssets() { engine::Resources::Declare<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName); }

}  // namespace game
