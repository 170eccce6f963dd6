#pragma once
// Reads the player's steering once per frame: the "Horizontal" and "Vertical" axes (fed by the
// on-screen joystick, the keyboard, the gamepad or a script), each in [-1, 1], in a round only:
// at the menu and between rounds the stick reads as at rest. It also shows the axes on the HUD's
// joystick, so steering from elsewhere is seen there.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Joystick;
}

namespace game {

class InputsController final : public engine::Component {
 public:
  static constexpr const char* HorizontalAxis = "Horizontal";
  static constexpr const char* VerticalAxis = "Vertical";

  // The HUD's joystick, or none.
  void SetJoystick(engine::Joystick* joystick);
  engine::Joystick* MoveJoystick() const { return _moveJoystick.Get(); }
  float MoveDirectVertical() const { return _moveDirectVertical; }
  float MoveDirectHorizontal() const { return _moveDirectHorizontal; }

  // Replaces the action run when the finger lifts off the joystick.
  void SetPointerUpAction(std::function<void()> action);

 protected:
  void Update() override;
  void OnDestroy() override { SetJoystick(nullptr); }

 private:
  engine::Ref<engine::Joystick> _moveJoystick;
  std::function<void()> _pointerUpAction;
  float _moveDirectVertical = 0;
  float _moveDirectHorizontal = 0;
};

}  // namespace game
