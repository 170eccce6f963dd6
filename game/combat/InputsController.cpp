#include "game/combat/InputsController.h"

#include "engine/platform/Input.h"
#include "engine/ui/widgets/Joystick.h"

namespace game {

void InputsController::SetJoystick(engine::Joystick* joystick) {
  if (_moveJoystick) _moveJoystick->OnPointerUpEvent.Unsubscribe(this);
  _moveJoystick = joystick;
  if (!_moveJoystick) return;
  _moveJoystick->OnPointerUpEvent.Subscribe(this, [this] {
    if (_pointerUpAction) _pointerUpAction();
  });
}

void InputsController::SetPointerUpAction(std::function<void()> action) { _pointerUpAction = std::move(action); }

void InputsController::Update() {
  const engine::Input& input = engine::Input::Current();
  _moveDirectVertical = input.GetAxis(VerticalAxis);
  _moveDirectHorizontal = input.GetAxis(HorizontalAxis);
  if (_moveJoystick) _moveJoystick->SetStickPosition({_moveDirectHorizontal, _moveDirectVertical});
}

}  // namespace game
