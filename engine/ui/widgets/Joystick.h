#pragma once
// The floating on-screen joystick: a press anywhere in its rect puts the stick's base under the
// finger, dragging moves the knob up to Radius() from the base, and the knob's offset over the
// radius feeds the "Horizontal" and "Vertical" input axes (up on screen is +1) under the source
// "joystick". Letting go (or disabling it) returns both to 0. Its own rect is the touch area and
// is not drawn; base and knob are drawn while held, or while another source moves the stick.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Joystick : public Graphic, public PointerHandler {
 public:
  static constexpr const char* AxisSource = "joystick";

  // Raised when the finger lifts.
  Event<> OnPointerUpEvent;

  // Canvas units from the base to the knob at full tilt.
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  void SetLook(float baseSize, float knobSize, const Color& baseColor, const Color& knobColor);

  // The knob's offset over the radius; length at most 1.
  glm::vec2 Direction() const { return _direction; }
  bool IsHeld() const { return _held; }
  // Where base and knob are drawn, in canvas units.
  glm::vec2 BasePosition() const;
  glm::vec2 KnobPosition() const;
  // Shows a stick position fed from elsewhere (keyboard, gamepad) while no finger holds it.
  void SetStickPosition(glm::vec2 direction) { _shown = direction; }

  void OnPointerDown(const PointerData& data) override;
  void OnPointerUp(const PointerData& data) override;
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerData& data) override;

  void Draw(const UiDrawContext& context) const override;

 protected:
  void OnDisable() override;

 private:
  glm::vec2 CanvasPoint(glm::vec2 windowPoint) const;
  void Publish(glm::vec2 direction);
  void AddCircle(const UiDrawContext& context, glm::vec2 center, float size, const Color& color) const;

  float _radius = 150.0f;
  float _baseSize = 300.0f;
  float _knobSize = 140.0f;
  Color _baseColor{1, 1, 1, 0.35f};
  Color _knobColor{1, 1, 1, 0.8f};
  bool _held = false;
  glm::vec2 _base{0.0f};  // canvas units
  glm::vec2 _direction{0.0f};
  glm::vec2 _shown{0.0f};
};

}  // namespace engine
