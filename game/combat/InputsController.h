#pragma once
// Reads the player's steering once per frame: the "Horizontal" and "Vertical" axes (fed by the
// on-screen joystick, the keyboard, the gamepad or a script), each in [-1, 1]. It also shows the
// axes on the joystick's stick, so steering from elsewhere is seen there.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Joystick;
}

namespace game {

class InputsController final : public engine::Component {
 public:
  static constexpr const char* HorizontalAxis = "Horizontal";
  static constexpr const char* VerticalAxis = "Vertical";

  // The HUD's joystick, or none; it must outlive this component or be set back to none.
  void SetJoystick(engine::Joystick* joystick);
  engine::Joystick* MoveJoystick() const { return _moveJoystick; }
  float MoveDirectVertical() const { return _moveDirectVertical; }
  float MoveDirectHorizontal() const { return _moveDirectHorizontal; }

  // Replaces the action run when the finger lifts off the joystick.
  void SetPointerUpAction(std::function<void()> action);

 protected:
  void Update() override;

 private:
  engine::Joystick* _moveJoystick = nullptr;
  std::function<void()> _pointerUpAction;
  float _moveDirectVertical = 0;
  float _moveDirectHorizontal = 0;
};

}  // namespace game
