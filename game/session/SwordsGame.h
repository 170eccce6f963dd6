#pragma once
// The game session of one level: owns the per-level controllers (components on its object
// and its children) and their configuration assets, starts the round, detects its end and
// runs the win flow or the fail flow with its one extra life. Lives as long as the scene.
// What the layers below reach of it (its controllers, its configs, its flow) they find in
// LevelServices, where it registers them when it wakes.

#include "game/core/IGame.h"
#include "game/core/ILevelFlow.h"
#include "game/core/Singleton.h"
#include "game/session/SessionConfigs.h"

namespace game {

class InputsController;
class UpdaterController;
class CharactersController;
class WeaponController;
class SkinsController;
class CameraController;
class CameraFollow;
class SpawnController;
class DailyQuestManager;
class UpgradeController;
class ProfileController;
class RouletteController;

class SwordsGame final : public Singleton<SwordsGame>, public IGame, public ILevelFlow {
 public:
  // The seconds of real time between the end of a round and its result.
  static constexpr float ResultDelaySeconds = 2.5f;

  // The scene's session, or none (without creating one); found once, then cached.
  static SwordsGame* Find();
  void SetConfigs(const game::SessionConfigs& configs);
  const game::PlayerConfig* PlayerConfig() const { return _configs.playerConfig; }
  const game::LevelConfig* LevelConfig() const { return _configs.levelConfig; }

  game::InputsController* InputsController() const { return _inputsController; }
  game::UpdaterController* UpdaterController() const { return _updaterController; }
  game::CharactersController* CharactersController() const { return _charactersController; }
  game::WeaponController* WeaponController() const { return _weaponController; }
  game::SkinsController* SkinsController() const { return _skinsController; }
  game::CameraController* CameraController() const { return _cameraController; }
  game::SpawnController* SpawnController() const { return _spawnController; }
  game::DailyQuestManager* DailyQuestManager() const { return _dailyQuestManager; }
  game::UpgradeController* UpgradeController() const { return _upgradeController; }
  game::ProfileController* ProfileController() const { return _profileController; }
  game::RouletteController* RouletteController() const { return _rouletteController; }

  void StartGame() override;
  void Play() override;
  void CheckEndGame() override;
  void EndGame(bool isWin) override;
  void Win();
  void Fail();
  void Restart() override;
  void NextLevel() override;

  bool IsEndGame() const { return _isEndGame; }
  bool IsCanExtraLife() const { return _isCanExtraLife; }

 protected:
  void Awake() override;

 private:
  void Revive();
  game::CameraFollow* Follow() const;

  game::SessionConfigs _configs;
  // Components of this object's tree: they live exactly as long as the session.
  game::InputsController* _inputsController = nullptr;
  game::UpdaterController* _updaterController = nullptr;
  game::CharactersController* _charactersController = nullptr;
  game::WeaponController* _weaponController = nullptr;
  game::SkinsController* _skinsController = nullptr;
  game::CameraController* _cameraController = nullptr;
  game::SpawnController* _spawnController = nullptr;
  game::DailyQuestManager* _dailyQuestManager = nullptr;
  game::UpgradeController* _upgradeController = nullptr;
  game::ProfileController* _profileController = nullptr;
  game::RouletteController* _rouletteController = nullptr;
  bool _isEndGame = false;
  bool _isCanExtraLife = false;
};

}  // namespace game
