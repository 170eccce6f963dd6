#include "game/combat/CharactersController.h"

namespace game {

void CharactersController::Init(CameraController* cameraController, const CharactersConfig* config) {
  _cameraController = cameraController;
  _config = config;
  _countKilled = 0;
}

bool CharactersController::KillBot() {
  ++_countKilled;
  return _countKilled >= _countBot;
}

}  // namespace game
