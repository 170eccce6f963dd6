/*
 * Decides late in each frame whether the arrow is needed, then either places it beside the player
 * or hides it. ShouldPoint does the deciding and fills in both positions, which DrawArrow turns
 * into a place and a heading.
 */
#include "game/combat/NpcDetector.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "game/combat/CharactersController.h"
#include "game/combat/camera/CameraController.h"
#include "game/core/GameManager.h"

namespace game {

void NpcDetector::LateUpdate() {
  glm::vec3 pivot(0.0f);
  glm::vec3 nearPosition(0.0f);
  if (ShouldPoint(pivot, nearPosition)) {
    DrawArrow(pivot, nearPosition);
  } else {
    SetArrowVisualStatus(false);
  }
}

bool NpcDetector::ShouldPoint(glm::vec3& pivot, glm::vec3& nearPosition) const {
  if (!_characterController || !GameManager::IsRoundPlayed()) return false;
  const IDamageReceiver* player = _characterController->GetPlayerReceiver();
  if (!player) return false;
  pivot = player->Node().Position();
  if (!_characterController->TryGetNearNpcPosition(pivot, nearPosition)) return false;
  // Without a camera controller the arrow points at the nearest bot whether or not it is on
  // screen.
  return !_cameraController || !_cameraController->CheckInCameraFrustum(nearPosition);
}

void NpcDetector::DrawArrow(const glm::vec3& pivotPosition, const glm::vec3& nearPosition) {
  if (!_arrow) return;
  const glm::vec3 toward = nearPosition - pivotPosition;
  // A zero vector has no direction to normalize, so when both stand on one point the arrow stays
  // as it was.
  if (glm::length(toward) <= 0) return;
  const glm::vec3 direction = glm::normalize(toward);
  engine::Transform& arrow = _arrow->GetTransform();
  arrow.SetPosition(pivotPosition + direction * _offset + glm::vec3(0, 0.1f, 0));
  arrow.SetRotation(engine::LookRotation(direction));
  SetArrowVisualStatus(true);
}

void NpcDetector::SetArrowVisualStatus(bool value) {
  // This is asked for every frame, so SetActive runs only on a real change.
  if (_arrow && _arrow->ActiveSelf() != value) _arrow->SetActive(value);
}

}  // namespace game
