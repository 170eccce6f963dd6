#include "game/content/Assets.h"

#include "engine/core/Resources.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/save/DefaultProfile.h"

namespace game {

void DeclareAssets() {
  engine::Resources::Declare<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName);
  engine::Resources::Declare<DefaultProfile>(DefaultProfile::AssetName);
  // The dictionary is XML, not a JSON asset, so it is checked here rather than declared.
  DTextSource::CheckAsset(DLocalizationManager::ResourceName);
}

}  // namespace game
