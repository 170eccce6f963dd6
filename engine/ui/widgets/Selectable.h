#pragma once
// Base of the UI controls: an interactable switch, a pressed state, and the tint it gives its
// target graphic (the graphic on its own object unless set) for the pressed and disabled looks.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  void SetColors(const Color& normal, const Color& pressed, const Color& disabled);
  // The tint for the current state.
  Color CurrentTint() const;

  void OnPointerDown(const PointerData& data) override;
  void OnPointerUp(const PointerData& data) override;

 protected:
  void LateUpdate() override { ApplyTint(); }
  void OnDisable() override;
  void ApplyTint();

 private:
  bool _interactable = true;
  bool _pressed = false;
  bool _hasTarget = false;
  Ref<Graphic> _target;
  Color _normal{1.0f};
  Color _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color _disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
