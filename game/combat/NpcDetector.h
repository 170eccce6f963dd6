#pragma once
// The arrow at the player's feet that points toward the nearest bot while that bot is off
// screen.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraController;
class CharactersController;

class NpcDetector final : public engine::Component {
 public:
  // The arrow is a scene object of the level; `offset` is its distance from the player.
  void SetArrow(engine::GameObject* arrow, float offset) {
    _arrow = arrow;
    _offset = offset;
  }
  void Init(CharactersController* characterController, CameraController* cameraController) {
    _characterController = characterController;
    _cameraController = cameraController;
  }

  void DrawArrow(const glm::vec3& pivotPosition, const glm::vec3& nearPosition);
  void SetArrowVisualStatus(bool value);

  engine::GameObject* Arrow() const { return _arrow; }

 protected:
  void LateUpdate() override;

 private:
  bool ShouldPoint(glm::vec3& pivot, glm::vec3& nearPosition) const;

  float _offset = 1.2f;
  engine::GameObject* _arrow = nullptr;
  CharactersController* _characterController = nullptr;  // both in the session's tree
  CameraController* _cameraController = nullptr;
};

}  // namespace game
