#include "game/arena/ArenaServices.h"

#include "engine/Engine.h"

#include "game/arena/SpawnController.h"
#include "game/combat/camera/CameraController.h"
#include "game/session/SwordsGame.h"

namespace game::arena {

bool IsInCameraView(const glm::vec3& position) {
  const SwordsGame* session = SwordsGame::Find();
  const CameraController* camera = session ? session->CameraController() : nullptr;
  return camera && camera->CheckInCameraFrustum(position);
}

void DropObjects(TypeObject kind, int count, const glm::vec3& position) {
  SwordsGame* session = SwordsGame::Find();
  if (SpawnController* spawn = session ? session->SpawnController() : nullptr) spawn->GenerateObjects(kind, count, position);
}

}  // namespace game::arena
