/*
 * Assembles the playable scene in code: managers and physics rules first, then the session tree,
 * then the menu, the screens and the ads. Most of the work is in BuildSession, which hangs one
 * child object per controller under the session object, wires together those that need each other,
 * and finally adds the session component with its configs. The world, the spawned objects and the
 * characters get root objects of their own, which the spawn controller receives as parents to
 * fill.
 */
#include "game/content/GameSceneBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/SpawnController.h"
#include "game/arena/config/LevelConfig.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/combat/CharactersController.h"
#include "game/combat/InputsController.h"
#include "game/combat/NameTagsInRound.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/camera/CloseViewClearance.h"
#include "game/combat/fighter/CharactersConfig.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/content/Fireworks.h"
#include "game/content/NpcArrow.h"
#include "game/content/ShopPreview.h"
#include "game/content/screens/ScreenBuilders.h"
#include "game/content/templates/BotTemplates.h"
#include "game/core/UpdaterController.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/RouletteController.h"
#include "game/progression/UpgradeConfig.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/profile/ProfileConfig.h"
#include "game/progression/profile/ProfileController.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/services/TakeScreenshot.h"
#include "game/services/ads/AdsController.h"
#include "game/session/MainMenuGame.h"
#include "game/session/ManagersCreator.h"
#include "game/session/SwordsGame.h"
#include "game/shop/SkinsConfig.h"
#include "game/shop/SkinsController.h"
#include "game/shop/WeaponController.h"
#include "game/shop/WeaponInformationConfig.h"

namespace game {

namespace {

constexpr float CameraLensPitch = 24.0f;  // degrees below the rig's own pitch
// Names the render texture that the stage's camera draws into and the overlay's image shows.
constexpr const char* VictoryFireworksTexture = "victory_fireworks";
const glm::vec3 VictoryFireworksStage{280, -400, 0};  // far from the island and the shops' stages
constexpr int VictoryFireworksCanvasOrder = 40;       // over the screens, under the toasts

// The coin bar, the level progress and the bonus mark take the top of the screen, the banner its bottom: the
// name tags keep out of both.
engine::NameTagStyle HudClearNameTags() {
  // Only the two insets are changed; the rest of the style keeps its defaults.
  engine::NameTagStyle style;
  style.topInset = 0.21f;
  style.bottomInset = 0.07f;
  return style;
}

// Gives each controller an object of its own under the parent and returns the component, so the
// caller can go on to wire it.
template <class T>
T* AddChild(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.GetTransform())->AddComponent<T>();
}

// The assets were checked at start-up; here they come from the resource cache.
SessionConfigs LoadSessionConfigs() {
  // The session receives plain pointers to the loaded assets and owns none of them, so the assets
  // must stay loaded for as long as the session uses them. A config added to this struct needs a
  // line here too.
  SessionConfigs configs;
  configs.levelConfig = &engine::Resources::Load<LevelConfig>(LevelConfig::AssetName);
  configs.worldConfig = &engine::Resources::Load<WorldConfig>(WorldConfig::AssetName);
  configs.objectsConfig = &engine::Resources::Load<ObjectsConfig>(ObjectsConfig::AssetName);
  configs.profileConfig = &engine::Resources::Load<ProfileConfig>(ProfileConfig::AssetName);
  configs.charactersConfig = &engine::Resources::Load<CharactersConfig>(CharactersConfig::AssetName);
  configs.upgradeConfig = &engine::Resources::Load<UpgradeConfig>(UpgradeConfig::AssetName);
  configs.dailyQuestsConfig = &engine::Resources::Load<ConfigDailyQuests>(ConfigDailyQuests::AssetName);
  configs.weaponConfig = &engine::Resources::Load<WeaponInformationConfig>(WeaponInformationConfig::AssetName);
  configs.skinsConfig = &engine::Resources::Load<SkinsConfig>(SkinsConfig::AssetName);
  configs.playerConfig = &engine::Resources::Load<PlayerConfig>(PlayerConfig::AssetName);
  configs.rouletteConfig = &engine::Resources::Load<RouletteConfig>(RouletteConfig::AssetName);
  return configs;
}

// The order follows the wiring: a component is created before the ones that take a pointer to it.
// Objects made with a parent belong to the session tree; those created by name alone stand at the
// root of the scene.
void BuildSession(engine::Scene& scene) {
  engine::GameObject* session = scene.CreateObject("SwordsGame");
  AddChild<InputsController>(scene, *session, "InputsController");
  AddChild<UpdaterController>(scene, *session, "UpdaterController");
  auto* registry = AddChild<CharactersController>(scene, *session, "CharactersController");
  // The detector's object goes under the registry's own, and the registry keeps the pointer to
  // reach it.
  registry->SetNpcDetector(content::BuildNpcDetector(scene, registry->GetGameObject()));
  // Each preview is built straight onto the controller just created, which is why the two calls
  // are nested.
  content::BuildWeaponPreview(scene, *AddChild<WeaponController>(scene, *session, "WeaponController"));
  content::BuildSkinPreview(scene, *AddChild<SkinsController>(scene, *session, "SkinsController"));
  auto* camera = AddChild<CameraController>(scene, *session, "CameraController");
  // The camera is a chain of three objects: the controller, the follow rig below it and the lens
  // below that. Moving the rig carries the lens along, and the controller is given both.
  auto* follow = AddChild<CameraFollow>(scene, camera->GetGameObject(), "CameraFollow");
  camera->SetCameraFollow(follow);
  // The lens tilts down from the rig, so the rig's play view looks at the fighter from above.
  engine::GameObject* lens = scene.CreateObject("Main Camera", &follow->GetTransform());
  // A local angle, so it adds to the rig's: with the rig pitched 10 degrees down, the lens looks
  // 34 degrees down.
  lens->GetTransform().SetLocalEulerAngles({CameraLensPitch, 0, 0});
  camera->SetCamera(lens->AddComponent<engine::Camera>());
  auto* clearance = lens->AddComponent<CloseViewClearance>();
  // The clearance works on the rig as well as the lens it sits on, so it must be given the same
  // follow component as the controller.
  clearance->SetRig(follow);
  // The same mask goes to the spawn controller below, so what counts as occupied for spawning is
  // also what can block the close view.
  clearance->SetOccluderLayers(arena::OccupiedMask);
  lens->AddComponent<TakeScreenshot>();  // F writes a PNG of the play view
  // The victory's fireworks burst over the whole window, the win screen included, whatever the
  // close-up shows; they go when play starts again.
  follow->SetWinObjects(content::BuildFireworksOverlay(scene, "VictoryFireworks", VictoryFireworksTexture, VictoryFireworksStage,
                                                       VictoryFireworksCanvasOrder),
                        engine::AudioClips::Find(engine::clips::Fireworks));
  auto* spawn = AddChild<SpawnController>(scene, *session, "SpawnController");
  engine::GameObject* world = scene.CreateObject("World");
  // The sun is a child of the world node, so it moves and is switched off along with it.
  engine::GameObject* sun = scene.CreateObject("Sun", &world->GetTransform());
  // Set in world space: 50 degrees down and turned 35 degrees to one side, so shadows fall at a
  // slant.
  sun->GetTransform().SetEulerAngles({50, -35, 0});
  sun->AddComponent<engine::Light>()->SetShadows(true);
  engine::GameObject* objects = scene.CreateObject("Objects");
  engine::GameObject* characters = scene.CreateObject("Characters");
  // The three parents stay apart so that level geometry, loose objects and fighters can each be
  // handled as a group.
  spawn->SetNodes(&world->GetTransform(), &objects->GetTransform(), &characters->GetTransform(), arena::OccupiedMask);
  spawn->SetBotSetup(content::GameBotSetup());
  AddChild<DailyQuestManager>(scene, *session, "DailyQuestManager");
  AddChild<UpgradeController>(scene, *session, "UpgradeController");
  AddChild<ProfileController>(scene, *session, "ProfileController");
  AddChild<RouletteController>(scene, *session, "RouletteController");
  // Added last, when the controllers above exist and are wired. The configs are handed over in the
  // same statement, before this function returns.
  session->AddComponent<SwordsGame>()->SetConfigs(LoadSessionConfigs());
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  // Inert once the first scene's bootstrap has run; it boots a run started in this scene.
  ManagersCreator::AddTo(scene);
  // Weapons pass through the ground, and through each other by the second call below, without
  // contacts. Only these two layer pairs change; a weapon still meets the other layers as before.
  // Both rules are set before BuildSession creates any objects.
  scene.System<engine::PhysicsWorld>().SetLayerCollision(arena::WeaponLayer, arena::GroundLayer, false);
  scene.System<engine::RenderSettings>().SetNameTagStyle(HudClearNameTags());
  scene.System<engine::PhysicsWorld>().SetLayerCollision(arena::WeaponLayer, arena::WeaponLayer, false);
  // The session tree comes before the name tags, the menu starter and the screens, so its
  // controllers are already in the scene when those are created.
  BuildSession(scene);
  scene.CreateObject("NameTagsInRound")->AddComponent<NameTagsInRound>();
  scene.CreateObject("MainMenuGame")->AddComponent<MainMenuGame>();
  BuildScreenCanvas(scene);
  scene.CreateObject("AdsController")->AddComponent<AdsController>();
}

}  // namespace game
