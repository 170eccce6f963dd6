/*
 * Turns a pointer click into OnClick, provided the button is interactable at that moment.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerData&) {
  if (IsInteractable()) OnClick.Invoke();
}

}  // namespace engine
