/*
 * Holds the current game state and decides which starter of the scene, IGame or IMenu, is called.
 * The first launch comes from Start and follows the state at the end of that frame; later ones are
 * armed by RestoreMenu or ActivateSimpleGameOnScene, wait in a single SceneLoaded subscription and
 * run at the end of a frame after the load. StartGame launches at once. Every state change goes
 * through SetStateGame, which tells the registered listeners.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "game/core/IGame.h"
#include "game/core/IMenu.h"
#include "game/core/SceneNames.h"

namespace game {

namespace {
constexpr const char* NoGameMessage = "IGame object not found in scene! Game didn't launch..";
constexpr const char* NoMenuMessage = "IMenu object not found in scene! Game didn't launch..";
}  // namespace

void GameManager::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
  _idMusic = -1;
}

void GameManager::Start() { StartRoutine(StartSceneAtFirstFrame()); }

void GameManager::OnDestroy() {
  // The pending callback captures `this`, so it must not outlive the component.
  if (_sceneLoadedSubscription) engine::Engine::Current().Scenes().SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
}

void GameManager::Init(bool isDebug, bool isFakeShop, StateGameEnum debugGameState, const engine::AudioClip* musicAudioClip,
                       float musicValue, const RuntimeConsoleConfig* load) {
  _runtimeConsoleConfig = load;
  _isDebug = isDebug;
  _isFakeShop = isFakeShop;
  SetStateGame(debugGameState);
  _idMusic = -1;
  // Outside a development build the arguments are overridden: listeners told of debugGameState
  // above are then told of Menu, and both flags drop.
  if (!engine::Application::IsDevelopmentBuild()) {
    SetStateGame(StateGameEnum::Menu);
    _isDebug = false;
    _isFakeShop = false;
  }
  if (musicAudioClip) {
    _idMusic = engine::SoundManager::Instance().PlayMusic(musicAudioClip, {.volume = musicValue, .loop = true, .persist = true});
  }
}

const RuntimeConsoleConfig& GameManager::RuntimeConfig() {
  if (!_runtimeConsoleConfig) {
    _runtimeConsoleConfig = &engine::Resources::Load<RuntimeConsoleConfig>(RuntimeConsoleConfig::AssetName);
  }
  return *_runtimeConsoleConfig;
}

void GameManager::SetStateGame(StateGameEnum stateGame) {
  _currentStateGame = stateGame;
  // A copy, so a listener may register or leave while being told.
  const auto listeners = _changeStatesListeners;
  for (const auto& listener : listeners) {
    if (IChangeState* alive = listener.Get()) alive->OnChangeState(stateGame);
  }
}

void GameManager::AddStateListener(IChangeState* listener) {
  if (!listener) return;
  const bool known = std::any_of(_changeStatesListeners.begin(), _changeStatesListeners.end(),
                                 [&](const auto& entry) { return entry.Is(listener); });
  if (!known) _changeStatesListeners.push_back(engine::RefToInterface(listener));
}

void GameManager::RemoveProgressListener(IChangeState* listener) {
  // Entries whose listener is already gone are swept out in the same pass.
  std::erase_if(_changeStatesListeners, [&](const auto& entry) { return !entry.Get() || entry.Is(listener); });
}

void GameManager::StartGame(StateGameEnum gameState) {
  SetStateGame(gameState);
  LaunchSceneStarter(Starter::Game);
}

void GameManager::RestoreMenu() {
  SetStateGame(StateGameEnum::Menu);
  // Loads nothing itself: the menu starts after whichever scene loads next.
  StartOnNextSceneLoad(Starter::Menu);
}

void GameManager::ActivateSimpleGameOnScene() { StartOnNextSceneLoad(Starter::Game); }

void GameManager::LoadSimpleGame() { engine::Engine::Current().Scenes().LoadScene(scenes::Loading); }

void GameManager::LoadMenu() {
  SetStateGame(StateGameEnum::Menu);
  LoadSimpleGame();
}

engine::Routine GameManager::StartSceneAtFirstFrame() {
  co_await engine::EndOfFrame();
  // The state is read only after the wait, so an Init or SetStateGame call earlier in the frame
  // still decides the starter.
  LaunchSceneStarter(_currentStateGame == StateGameEnum::Menu ? Starter::Menu : Starter::Game);
  co_await engine::EndOfFrame();
}

void GameManager::StartOnNextSceneLoad(Starter starter) {
  auto& loaded = engine::Engine::Current().Scenes().SceneLoaded;
  // Only the latest request counts: RestoreMenu followed by ActivateSimpleGameOnScene before a
  // load launches the game alone.
  if (_sceneLoadedSubscription) loaded.Unsubscribe(_sceneLoadedSubscription);
  _sceneLoadedSubscription = loaded.Subscribe([this, starter](engine::Scene&) {
    engine::Engine::Current().Scenes().SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    // Zero means nothing is pending; OnDestroy and StartOnNextSceneLoad test for it before
    // unsubscribing.
    _sceneLoadedSubscription = 0;
    StartRoutine(StartAtEndOfFrame(starter));
  });
}

engine::Routine GameManager::StartAtEndOfFrame(Starter starter) {
  co_await engine::EndOfFrame();
  LaunchSceneStarter(starter);
}

void GameManager::LaunchSceneStarter(Starter starter) {
  if (starter == Starter::Game) {
    // A scene without the wanted starter only logs an error, and the state stays as set.
    if (IGame* game = engine::FindObjectOfType<IGame>()) return game->StartGame();
    engine::Log::Error(NoGameMessage);
    return;
  }
  if (IMenu* menu = engine::FindObjectOfType<IMenu>()) return menu->StartMenu();
  engine::Log::Error(NoMenuMessage);
}

}  // namespace game
