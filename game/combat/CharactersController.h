#pragma once
// The registry of the live fighters of a level: the player, the bots and the kill count
// that decides the round.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/combat/Player.h"

namespace game {

class CameraController;
struct CharactersConfig;

class CharactersController final : public engine::Component {
 public:
  void Init(CameraController* cameraController, const CharactersConfig* config);

  // The number of kills that wins the level.
  void SetCountBot(int countBot) { _countBot = countBot; }
  int CountBot() const { return _countBot; }
  int CountKilled() const { return _countKilled; }
  // Counts one killed bot; true when the kills have reached the level's bot count.
  bool KillBot();

  void SetPlayer(Player* player) { _player = player; }
  Player* GetPlayer() const { return _player.Get(); }

 private:
  CameraController* _cameraController = nullptr;
  const CharactersConfig* _config = nullptr;
  engine::Ref<Player> _player;
  int _countBot = 0;
  int _countKilled = 0;
};

}  // namespace game
