#pragma once
// The game scene's camera and its following rig, reached through the session.

#include "engine/scene/Component.h"
#include "game/combat/CameraFollow.h"

namespace game {

class CameraController final : public engine::Component {
 public:
  void SetCameraFollow(CameraFollow* follow) { _cameraFollow = follow; }
  CameraFollow* CameraFallow() const { return _cameraFollow; }

 private:
  CameraFollow* _cameraFollow = nullptr;  // a child of this object; lives as long as it
};

}  // namespace game
