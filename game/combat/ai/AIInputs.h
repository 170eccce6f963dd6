#pragma once
// A bot steers through its navigation agent, so it has no input of its own.

#include "game/combat/fighter/CharacterInput.h"

namespace game {

class AIInputs final : public CharacterInput {
 public:
  void SetInputs() override {}
  glm::vec3 GetMoveDirection() override { return glm::vec3(0.0f); }
  glm::vec3 GetInputs() override { return glm::vec3(0.0f); }
};

}  // namespace game
