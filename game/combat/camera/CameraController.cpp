/*
 * Finds the level's camera controller and tests points in viewport coordinates, where the visible
 * range runs from 0 to 1.
 */
#include "game/combat/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "game/core/LevelServices.h"

namespace game {

bool CameraController::IsInLevelView(const glm::vec3& position) {
  const CameraController* camera = LevelServices::Find<CameraController>();
  return camera && camera->CheckInCameraFrustum(position);
}

bool CameraController::CheckInCameraFrustum(const glm::vec3& position) const {
  if (!_camera) return false;
  const glm::vec3 point = _camera->WorldToViewportPoint(position);
  // The depth test is needed because a point behind the camera can still project inside the range.
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

}  // namespace game
