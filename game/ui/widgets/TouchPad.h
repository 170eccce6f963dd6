#pragma once
// The HUD's touch area for steering: a press anywhere on it brings the movement joystick under
// the finger and hands it the gesture, so the stick floats to wherever the thumb lands. Needs a
// raycast-target graphic on its object (it may be transparent). The joystick is not owned.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/widgets/Joystick.h"

namespace game {

class TouchPad final : public engine::Component, public engine::PointerHandler {
 public:
  void Init(engine::Joystick* joystick) { _joystick = joystick; }
  engine::Joystick* GetJoystick() const { return _joystick.Get(); }

  void OnPointerDown(const engine::PointerData& data) override;
  bool HandlesDrag() const override { return true; }
  void OnDrag(const engine::PointerData& data) override;
  void OnPointerUp(const engine::PointerData& data) override;

 private:
  // Puts the joystick's rect centre at a window point.
  void MoveJoystickTo(glm::vec2 windowPoint);

  engine::Ref<engine::Joystick> _joystick;
};

}  // namespace game
