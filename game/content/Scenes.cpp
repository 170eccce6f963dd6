/*
 * Registers the templates, the icons and a builder function for each scene, then opens the policy
 * scene. Registering a scene only stores its builder under a name; the objects are made when that
 * scene is loaded.
 */
#include "game/content/Scenes.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "game/content/FirstSceneStarter.h"
#include "game/content/GameSceneBuilder.h"
#include "game/content/ShopIcons.h"
#include "game/content/screens/PolicyScreen.h"
#include "game/content/screens/ScreenBuilders.h"
#include "game/content/templates/ArenaTemplates.h"
#include "game/content/templates/CombatTemplates.h"
#include "game/core/SceneNames.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/SocialAnalytics.h"
#include "game/session/ManagersCreator.h"

namespace game {

namespace {

void BuildBootScene(engine::Scene& scene) {
  // The game scene adds this too, so either scene can be the one a run starts in.
  ManagersCreator::AddTo(scene);
  scene.CreateObject("FirstSceneStarter")->AddComponent<FirstSceneStarter>();
  scene.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
  scene.CreateObject("SocialAnalytics")->AddComponent<SocialAnalytics>();
}

}  // namespace

void RegisterScenes() {
  // Templates and icons go in before any scene can load, so they are there for the scene builders
  // to use.
  content::RegisterCombatTemplates();
  content::RegisterShopIcons();
  content::RegisterArenaTemplates();
  auto& manager = engine::Engine::Current().Scenes();
  manager.Register(scenes::Policy, BuildPolicyScene);
  manager.Register(scenes::Boot, BuildBootScene);
  manager.Register(scenes::Loading, BuildLoadingScreen);
  manager.Register(scenes::Game, BuildGameScene);
}

void StartFirstScene(engine::Engine& engine) {
  // The synthesized sounds never change: a process that boots the game again (tests,
  // benchmarks) keeps the first ones.
  if (!engine::AudioClips::Find(engine::clips::Music)) engine::StockClips::RegisterAll();
  RegisterScenes();
  // The scenes were registered with the current engine, so the one passed in must be that same
  // engine for this name to be found.
  engine.Scenes().LoadSceneNow(scenes::Policy);
}

}  // namespace game
