/*
 * Brings the game's long-lived services up in a fixed order from the fields authored on the
 * component. A config left null is looked up in the resources, and stays null if it is not there
 * either. Save data comes first, then the game state, then the shop, and the platform settings
 * follow.
 */
#include "game/session/ManagersCreator.h"

#include "engine/audio/StockClips.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/save/DefaultProfile.h"
#include "game/services/analytics/LevelAnalytics.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

// Under the effects: the tune plays all the time, the swings and hits only now and then.
constexpr float MusicVolume = 0.55f;

}  // namespace

// Awake passes these fields on, so they have to be set before it runs.
ManagersCreator* ManagersCreator::AddTo(engine::Scene& scene) {
  auto* creator = scene.CreateObject("ManagersCreator")->AddComponent<ManagersCreator>();
  creator->musicAudioClip = engine::AudioClips::Find(engine::clips::Music);
  creator->musicValue = MusicVolume;
  return creator;
}

void ManagersCreator::Awake() {
  // This guard stands before everything else, so a second copy does not initialise the save data
  // again over the running game.
  if (GameManager::IsAwake()) return;

  if (!defaultProfile && engine::Resources::Exists(DefaultProfile::AssetName)) {
    defaultProfile = &engine::Resources::Load<DefaultProfile>(DefaultProfile::AssetName);
  }
  DataManager::Instance().Init(profileName, clearProfile, defaultProfile, DLocalizationManager::Instance().Language());
  const RuntimeConsoleConfig* options = engine::Resources::Exists(RuntimeConsoleConfig::AssetName)
                                            ? &engine::Resources::Load<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName)
                                            : nullptr;
  GameManager::Instance().Init(isDebug, false, curStateGame, musicAudioClip, musicValue, options);
  if (!purchaseConfig && engine::Resources::Exists(PurchaseConfig::AssetName)) {
    purchaseConfig = &engine::Resources::Load<PurchaseConfig>(PurchaseConfig::AssetName);
  }
  ShopManager::Instance().Init(purchaseConfig);
  engine::Application::SetKeepScreenOn(true);
  engine::Time::SetTargetFrameRate(60);
  // Without a console config logging stays on; only DisableLogs turns it off. The switch comes
  // after the Init calls, so it does not silence what they log.
  engine::Log::SetEnabled(!options || !options->DisableLogs);
  // The result is dropped on purpose: asking for the instance is what brings the analytics up.
  LevelAnalytics::Instance();
}

}  // namespace game
