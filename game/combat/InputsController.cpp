/*
 * Samples the two steering axes each frame and mirrors them on the joystick, with zeros outside
 * the Game state. SetJoystick moves the pointer-up subscription along with the joystick.
 */
#include "game/combat/InputsController.h"

#include "engine/platform/Input.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/core/GameManager.h"

namespace game {

void InputsController::SetJoystick(engine::Joystick* joystick) {
  // The old handler captures this object, so it must go before the reference is replaced;
  // OnDestroy takes the same path with null.
  if (engine::Joystick* old = _moveJoystick.Get()) old->OnPointerUpEvent.Unsubscribe(this);
  _moveJoystick = joystick;
  if (!joystick) return;
  joystick->OnPointerUpEvent.Subscribe(this, [this] {
    // Looked up when the finger lifts, so the action may be set or replaced after the joystick.
    if (_pointerUpAction) _pointerUpAction();
  });
}

void InputsController::SetPointerUpAction(std::function<void()> action) { _pointerUpAction = std::move(action); }

void InputsController::Update() {
  // A key held at the menu would otherwise walk the fighter off the island behind it.
  const bool inRound = GameManager::Instance().CurrentStateGame() == StateGameEnum::Game;
  const engine::Input& input = engine::Input::Current();
  _moveDirectVertical = inRound ? input.GetAxis(VerticalAxis) : 0.0f;
  _moveDirectHorizontal = inRound ? input.GetAxis(HorizontalAxis) : 0.0f;
  if (engine::Joystick* joystick = _moveJoystick.Get()) {
    joystick->SetStickPosition({_moveDirectHorizontal, _moveDirectVertical});
  }
}

}  // namespace game
