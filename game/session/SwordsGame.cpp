/*
 * Runs one level from set-up to result. Awake finds the controllers and registers them, SetConfigs
 * supplies the assets, StartGame hands those to the controllers, and Play opens the round.
 * CheckEndGame or EndGame closes it, and after a delay Win or Fail shows the result. The
 * _isEndGame flag lets only the first ending through, while _isCanExtraLife limits the revival
 * offer to one for each StartGame.
 */
#include "game/session/SwordsGame.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCalls.h"
#include "game/arena/SpawnController.h"
#include "game/arena/config/LevelConfig.h"
#include "game/combat/CharactersController.h"
#include "game/combat/InputsController.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/core/GameManager.h"
#include "game/core/LevelServices.h"
#include "game/core/UpdaterController.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteController.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/profile/ProfileController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/shop/SkinsController.h"
#include "game/shop/WeaponController.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenExtraLife.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenWin.h"

namespace game {

// Instance() is reached only once a session is known to exist; an awake one spares the scene
// search.
SwordsGame* SwordsGame::Find() {
  if (IsAwake() || engine::FindObjectOfType<SwordsGame>()) return &Instance();
  return nullptr;
}

// Copies the pointers, not the assets. StartGame passes them on, so this has to be called before
// it.
void SwordsGame::SetConfigs(const game::SessionConfigs& configs) {
  _configs = configs;
  LevelServices::Register(_configs.playerConfig, *this);
  LevelServices::Register(_configs.levelConfig, *this);
}

void SwordsGame::Awake() {
  engine::GameObject& object = GetGameObject();
  // A controller absent from the object tree leaves its pointer null. The getters return that
  // null, so their callers have to test for it.
  _inputsController = object.GetComponentInChildren<game::InputsController>(true);
  _updaterController = object.GetComponentInChildren<game::UpdaterController>(true);
  _charactersController = object.GetComponentInChildren<game::CharactersController>(true);
  _weaponController = object.GetComponentInChildren<game::WeaponController>(true);
  _skinsController = object.GetComponentInChildren<game::SkinsController>(true);
  _cameraController = object.GetComponentInChildren<game::CameraController>(true);
  _spawnController = object.GetComponentInChildren<game::SpawnController>(true);
  _dailyQuestManager = object.GetComponentInChildren<game::DailyQuestManager>(true);
  _upgradeController = object.GetComponentInChildren<game::UpgradeController>(true);
  _profileController = object.GetComponentInChildren<game::ProfileController>(true);
  _rouletteController = object.GetComponentInChildren<game::RouletteController>(true);
  LevelServices::Register<ILevelFlow>(this, *this);
  LevelServices::Register(_inputsController, *this);
  LevelServices::Register(_updaterController, *this);
  LevelServices::Register(_charactersController, *this);
  LevelServices::Register(_weaponController, *this);
  // The same controller is registered a second time under its interface, for users that know only
  // IWeaponCatalogue.
  LevelServices::Register<IWeaponCatalogue>(_weaponController, *this);
  LevelServices::Register(_skinsController, *this);
  LevelServices::Register(_cameraController, *this);
  LevelServices::Register(_spawnController, *this);
  LevelServices::Register(_dailyQuestManager, *this);
  LevelServices::Register(_upgradeController, *this);
  LevelServices::Register(_profileController, *this);
  LevelServices::Register(_rouletteController, *this);
  if (_dailyQuestManager) {
    // The check runs when the quest manager calls it, so it sees the collections as they are then.
    // A missing controller leaves its field of unlocks untouched.
    _dailyQuestManager->SetCollectionsCheck([this](QuestUnlocks& unlocks) {
      if (_skinsController) unlocks.allSkinsOpen = _skinsController->IsAllSkinOpen();
      if (_weaponController) unlocks.allWeaponsOpen = _weaponController->IsAllWeaponOpen();
    });
  }
}

game::CameraFollow* SwordsGame::Follow() const { return _cameraController ? _cameraController->CameraFallow() : nullptr; }

// The eight controllers used here are called without a null test, so the scene has to contain them
// all.
void SwordsGame::StartGame() {
  _rouletteController->Init(_configs.rouletteConfig);
  _skinsController->Init(_configs.skinsConfig, _configs.playerConfig);
  _profileController->Init(_configs.profileConfig);
  _upgradeController->Init(_configs.upgradeConfig);
  _charactersController->Init(_cameraController, _configs.charactersConfig);
  _weaponController->Init(_configs.weaponConfig);
  _spawnController->Init(_configs.levelConfig, _configs.worldConfig, _configs.objectsConfig, DataManager::Instance().LastLevel());
  _dailyQuestManager->Init(_configs.dailyQuestsConfig);
  _isCanExtraLife = true;
}

void SwordsGame::Play() {
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  if (game::CameraFollow* follow = Follow()) follow->ToStartPos();
  GUIController::Instance().ShowScreen<ScreenGame>(false);
  // Reopens the round: until this is false, CheckEndGame and EndGame return at once.
  _isEndGame = false;
}

// After the round has ended KillBot is no longer called, so a late kill cannot turn a loss into a
// win.
void SwordsGame::CheckEndGame() {
  if (_isEndGame) return;
  if (_charactersController->KillBot()) EndGame(true);
}

void SwordsGame::EndGame(bool isWin) {
  if (_isEndGame) return;
  // Set before anything else happens, so a second ending during the delay is ignored: if the
  // player falls just after the last kill, the win stands.
  _isEndGame = true;
  GameManager::Instance().SetStateGame(StateGameEnum::Pause);
  if (isWin) {
    if (game::CameraFollow* follow = Follow()) follow->WinAnim();
    if (Player* player = _charactersController->GetPlayer()) player->OnRoundEnd(true);
    // Only a win clears the behaviours at once. After a loss Fail decides, because a revived
    // player goes on with the same round.
    _updaterController->ClearBehaviours();
  }
  engine::SoundManager::Instance().PauseAllMusic();
  // Real time: the result comes even while an advertisement has stopped game time.
  engine::Ref<SwordsGame> self(this);
  engine::InvokeDelayed(
      [self, isWin] {
        // The scene may have been replaced during the delay; the reference then gives null and no
        // result is shown.
        if (SwordsGame* session = self.Get()) isWin ? session->Win() : session->Fail();
      },
      ResultDelaySeconds);
}

void SwordsGame::Win() {
  auto& gui = GUIController::Instance();
  gui.HideScreen<ScreenGame>();
  if (ScreenWin* screen = gui.FoundScreen<ScreenWin>()) {
    // The reward is handed over before the screen is shown.
    screen->Init(_spawnController->RewardLevel());
    gui.ShowScreen(screen, false);
  }
}

void SwordsGame::Fail() {
  auto& gui = GUIController::Instance();
  ScreenExtraLife* offer = gui.FoundScreen<ScreenExtraLife>();
  // The offer is skipped when it was already used, when advertisements are disabled in the config
  // or when the scene has no such screen.
  if (!_isCanExtraLife || GameManager::Instance().RuntimeConfig().DisableAds || !offer) {
    _updaterController->ClearBehaviours();
    gui.HideScreen<ScreenGame>();
    gui.ShowScreen<ScreenFail>(false);
    return;
  }
  offer->OnFail = [] { GUIController::Instance().HideScreen<ScreenGame>(); };
  offer->OnSuccessWatch = [this] { Revive(); };
  gui.ShowScreen(offer, false);
  // Spent as soon as the offer is shown, whatever the player answers. The first loss sets this to
  // false, so a loss after the revival goes straight to ScreenFail.
  _isCanExtraLife = false;
}

// Takes back what EndGame did on a loss: the flag, the Pause state and the paused music. With the
// flag left set, the next ending would be ignored and the round could not finish.
void SwordsGame::Revive() {
  engine::Log::Error("Возрождение");
  _isEndGame = false;
  if (Player* player = _charactersController->GetPlayer()) player->Reborn();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  engine::SoundManager::Instance().ResumeAllMusic();
}

void SwordsGame::Restart() { GameManager::Instance().LoadSimpleGame(); }

// Does the same load as Restart; the level number is not passed here, as StartGame reads it from
// the saved data.
void SwordsGame::NextLevel() { GameManager::Instance().LoadSimpleGame(); }

}  // namespace game
