/*
 * Keeps the pressed and interactable state and turns it into a tint on the target graphic. State
 * changes apply the tint at once, and LateUpdate applies it again, which picks up changes in
 * canvas groups above that call nothing here.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Otherwise a control switched off in mid-press would look pressed when switched on again.
  if (!interactable) _pressed = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetGameObject());
}

// _hasTarget tells "never set" from "set to null": after SetTargetGraphic(nullptr) nothing is
// tinted, instead of the object's own graphic.
Graphic* Selectable::TargetGraphic() const { return _hasTarget ? _target.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _target = graphic;
  _hasTarget = true;
}

void Selectable::SetColors(const Color& normal, const Color& pressed, const Color& disabled) {
  _normal = normal;
  _pressedTint = pressed;
  _disabled = disabled;
  ApplyTint();
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return _disabled;
  return _pressed ? _pressedTint : _normal;
}

void Selectable::ApplyTint() {
  if (Graphic* graphic = TargetGraphic()) graphic->SetTint(CurrentTint());
}

void Selectable::OnPointerDown(const PointerData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerData&) {
  _pressed = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  _pressed = false;
  // Sets _normal directly, because CurrentTint gives the disabled colour for a component that is
  // not active and enabled.
  if (Graphic* graphic = TargetGraphic()) graphic->SetTint(_normal);
}

}  // namespace engine
