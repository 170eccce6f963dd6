#pragma once
// Where a fighter's steering comes from: the joystick for the player, the brain for a bot.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class CharacterInput : public engine::Component {
 public:
  virtual void SetInputs() = 0;
  // The wanted direction in world space, remembered as the last one read.
  virtual glm::vec3 GetMoveDirection() = 0;
  virtual glm::vec3 GetInputs() = 0;
};

}  // namespace game
