/*
 * Turns the joystick's axes into a flat world direction as the main camera sees them, and passes
 * the controller's pointer-up on as an event. The controller is looked up again on each call, and
 * without one the direction is zero. GetMoveDirection also stores its result, so MoveDirection
 * returns the last one asked for.
 */
#include "game/combat/fighter/PlayerInputs.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/combat/InputsController.h"
#include "game/core/LevelServices.h"

namespace game {

namespace {

InputsController* Controller() { return LevelServices::Find<InputsController>(); }

}  // namespace

void PlayerInputs::Start() {
  if (InputsController* controller = Controller()) controller->SetPointerUpAction([this] { OnUpInput.Invoke(); });
}

glm::vec3 PlayerInputs::GetMoveDirection() {
  _moveDirection = GetInputs();
  return _moveDirection;
}

glm::vec3 PlayerInputs::GetInputs() {
  const InputsController* controller = Controller();
  if (!controller) return glm::vec3(0.0f);
  glm::vec3 direction(controller->MoveDirectHorizontal(), 0.0f, controller->MoveDirectVertical());
  if (const engine::Camera* camera = engine::Camera::Main()) {
    direction = camera->GetTransform().TransformDirection(direction);
  }
  // A pitched camera turns part of the tilt into height, so dropping it shortens the vector:
  // looking 60 degrees down, a full push forward (0, 0, 1) becomes about (0, -0.87, 0.5) and
  // leaves a length of 0.5.
  direction.y = 0.0f;
  return direction;
}

}  // namespace game
