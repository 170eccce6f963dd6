#pragma once
// The global game state: the current StateGameEnum and its listeners, the background music,
// the developer options, and the start of the scene's session or menu after each scene load.
// One instance for the whole run; it survives scene loads.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/IChangeState.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/core/Singleton.h"
#include "game/core/StateGameEnum.h"

namespace game {

class GameManager final : public Singleton<GameManager> {
 public:
  void Init(bool isDebug, bool isFakeShop, StateGameEnum debugGameState, const engine::AudioClip* musicAudioClip,
            float musicValue, const RuntimeConsoleConfig* load);

  StateGameEnum CurrentStateGame() const { return _currentStateGame; }
  // A game manager is up and its state is Game.
  static bool IsRoundPlayed() { return IsAwake() && Instance().CurrentStateGame() == StateGameEnum::Game; }
  bool IsDebug() const { return _isDebug; }
  bool IsFakeShop() const { return _isFakeShop; }
  // The developer options; loaded from resources on first use when Init gave none.
  const RuntimeConsoleConfig& RuntimeConfig();
  int IdMusic() const { return _idMusic; }

  void SetStateGame(StateGameEnum stateGame);
  void AddStateListener(IChangeState* listener);
  void RemoveProgressListener(IChangeState* listener);

  void StartGame(StateGameEnum gameState);
  void RestoreMenu();
  void ActivateSimpleGameOnScene();
  void LoadSimpleGame();
  void LoadMenu();
  void ClearCurrentMainGame() { SetStateGame(StateGameEnum::Menu); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Starter { Menu, Game };
  engine::Routine StartSceneAtFirstFrame();
  engine::Routine StartAtEndOfFrame(Starter starter);
  void StartOnNextSceneLoad(Starter starter);
  static void LaunchSceneStarter(Starter starter);

  StateGameEnum _currentStateGame = StateGameEnum::Menu;
  bool _isDebug = true;
  bool _isFakeShop = true;
  std::vector<engine::Ref<IChangeState>> _changeStatesListeners;
  const RuntimeConsoleConfig* _runtimeConsoleConfig = nullptr;
  int _idMusic = -1;
  uint64_t _sceneLoadedSubscription = 0;
};

}  // namespace game
