/*
 * Forwards a gesture to the joystick, moving it under the finger on press and release but not
 * during a drag.
 */
#include "game/ui/widgets/TouchPad.h"

#include "engine/ui/RectTransform.h"

namespace game {

void TouchPad::OnPointerDown(const engine::PointerData& data) {
  engine::Joystick* joystick = _joystick.Get();
  if (!joystick) return;
  // Moved first, so the joystick receives the press at its new place.
  MoveJoystickTo(data.position);
  joystick->OnPointerDown(data);
  joystick->OnDrag(data);
}

void TouchPad::OnDrag(const engine::PointerData& data) {
  if (engine::Joystick* joystick = _joystick.Get()) joystick->OnDrag(data);
}

void TouchPad::OnPointerUp(const engine::PointerData& data) {
  engine::Joystick* joystick = _joystick.Get();
  if (!joystick) return;
  MoveJoystickTo(data.position);
  joystick->OnPointerUp(data);
}

// Callers check _joystick beforehand, as it is used here untested.
void TouchPad::MoveJoystickTo(glm::vec2 windowPoint) {
  engine::RectTransform* stick = _joystick->Rect();
  engine::RectTransform* parent = stick ? stick->ParentRect() : nullptr;
  if (!parent) return;
  // Offsets from the parent's centre: the stick is placed by its centre anchor.
  const glm::vec2 point = parent->WindowToLayout(windowPoint);
  stick->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With the parent's centre at (400, 300), a press at (500, 350) in its layout gives the offset
  // (100, 50).
  stick->SetAnchoredPosition(point - parent->LayoutRect().Center());
}

}  // namespace game
