#pragma once
// The player fighter's steering: the joystick's axes turned from the main camera's view into a
// flat world direction (not normalised: a half tilt is a half-length vector).

#include "engine/core/Event.h"
#include "game/combat/fighter/CharacterInput.h"

namespace game {

class PlayerInputs final : public CharacterInput {
 public:
  // Raised when the finger lifts off the joystick.
  engine::Event<> OnUpInput;

  void SetInputs() override {}
  glm::vec3 GetMoveDirection() override;
  glm::vec3 GetInputs() override;
  const glm::vec3& MoveDirection() const { return _moveDirection; }

 protected:
  void Start() override;

 private:
  glm::vec3 _moveDirection{0.0f};
};

}  // namespace game
