#include "game/content/GameSceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/arena/SpawnController.h"
#include "game/combat/CameraController.h"
#include "game/combat/CharactersController.h"
#include "game/combat/InputsController.h"
#include "game/content/NpcArrow.h"
#include "game/core/MainMenuGame.h"
#include "game/core/ManagersCreator.h"
#include "game/core/SwordsGame.h"
#include "game/core/UpdaterController.h"
#include "game/progression/DailyQuestManager.h"
#include "game/progression/ProfileController.h"
#include "game/progression/RouletteController.h"
#include "game/progression/SkinsController.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/WeaponController.h"
#include "game/services/AdsController.h"
#include "game/ui/GUIController.h"
#include "game/ui/ScreenExtraLife.h"
#include "game/ui/ScreenFail.h"
#include "game/ui/ScreenFakeLoading.h"
#include "game/ui/ScreenGame.h"
#include "game/ui/ScreenMenu.h"
#include "game/ui/ScreenTop.h"
#include "game/ui/ScreenWin.h"

namespace game {

namespace {

template <class T>
T* AddChild(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.GetTransform())->AddComponent<T>();
}

void BuildSession(engine::Scene& scene) {
  engine::GameObject* session = scene.CreateObject("SwordsGame");
  AddChild<InputsController>(scene, *session, "InputsController");
  AddChild<UpdaterController>(scene, *session, "UpdaterController");
  auto* registry = AddChild<CharactersController>(scene, *session, "CharactersController");
  registry->SetNpcDetector(content::BuildNpcDetector(scene, registry->GetGameObject()));
  AddChild<WeaponController>(scene, *session, "WeaponController");
  AddChild<SkinsController>(scene, *session, "SkinsController");
  auto* camera = AddChild<CameraController>(scene, *session, "CameraController");
  auto* follow = AddChild<CameraFollow>(scene, camera->GetGameObject(), "CameraFollow");
  camera->SetCameraFollow(follow);
  camera->SetCamera(follow->GetGameObject().AddComponent<engine::Camera>());
  AddChild<SpawnController>(scene, *session, "SpawnController");
  AddChild<DailyQuestManager>(scene, *session, "DailyQuestManager");
  AddChild<UpgradeController>(scene, *session, "UpgradeController");
  AddChild<ProfileController>(scene, *session, "ProfileController");
  AddChild<RouletteController>(scene, *session, "RouletteController");
  session->AddComponent<SwordsGame>();
}

template <class T>
void AddScreen(engine::Scene& scene, engine::GameObject& canvas, const char* name) {
  engine::GameObject* screen = scene.CreateObject(name, &canvas.GetTransform());
  screen->AddComponent<T>();
  screen->SetActive(false);
}

void BuildScreens(engine::Scene& scene) {
  engine::GameObject* canvas = scene.CreateObject("GUIController");
  canvas->AddComponent<GUIController>();
  AddScreen<ScreenFakeLoading>(scene, *canvas, "ScreenFakeLoading");
  AddScreen<ScreenMenu>(scene, *canvas, "ScreenMenu");
  AddScreen<ScreenTop>(scene, *canvas, "ScreenTop");
  AddScreen<ScreenGame>(scene, *canvas, "ScreenGame");
  AddScreen<ScreenWin>(scene, *canvas, "ScreenWin");
  AddScreen<ScreenExtraLife>(scene, *canvas, "ScreenExtraLife");
  AddScreen<ScreenFail>(scene, *canvas, "ScreenFail");
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  // Inert once the first scene's bootstrap has run; it boots a run started in this scene.
  scene.CreateObject("ManagersCreator")->AddComponent<ManagersCreator>();
  BuildSession(scene);
  scene.CreateObject("MainMenuGame")->AddComponent<MainMenuGame>();
  BuildScreens(scene);
  scene.CreateObject("AdsController")->AddComponent<AdsController>();
}

}  // namespace game
