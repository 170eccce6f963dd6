#pragma once
// The game scene's camera and its following rig, reached through the session; answers whether
// a point is on screen for the bots, the arena objects and the off-screen arrow.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/combat/camera/CameraFollow.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController final : public engine::Component {
 public:
  // Both live in this object's tree.
  void SetCameraFollow(CameraFollow* follow) { _cameraFollow = follow; }
  void SetCamera(engine::Camera* camera) { _camera = camera; }
  CameraFollow* CameraFallow() const { return _cameraFollow; }
  engine::Camera* GetCamera() const { return _camera; }

  void Init() {}
  // Strictly inside the viewport and in front of the camera; a point on an edge is off screen.
  bool CheckInCameraFrustum(const glm::vec3& position) const;
  // True when the level's camera sees the point; false outside a level.
  static bool IsInLevelView(const glm::vec3& position);

 private:
  CameraFollow* _cameraFollow = nullptr;
  engine::Camera* _camera = nullptr;
};

}  // namespace game
