/*
 * Converts finger positions to canvas units, measures them from the point of the press, and
 * publishes the offset as a direction to the input axes. _held selects between two sources for
 * drawing: the finger's _base and _direction, or the rect's centre and the externally supplied
 * _shown. Press, release and disabling while held all publish zero, so no tilt outlives the touch
 * that made it.
 */
#include "engine/ui/widgets/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::SetLook(float baseSize, float knobSize, const Color& baseColor, const Color& knobColor) {
  _baseSize = baseSize;
  _knobSize = knobSize;
  _baseColor = baseColor;
  _knobColor = knobColor;
}

glm::vec2 Joystick::CanvasPoint(glm::vec2 windowPoint) const {
  const RectTransform* rect = Rect();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  return canvas ? canvas->WindowToCanvas(windowPoint) : windowPoint;
}

glm::vec2 Joystick::BasePosition() const {
  if (_held) return _base;
  const RectTransform* rect = Rect();
  return rect ? rect->LayoutRect().Center() : glm::vec2(0.0f);
}

// _shown is used as given, so a vector longer than 1 draws the knob beyond the radius.
glm::vec2 Joystick::KnobPosition() const { return BasePosition() + (_held ? _direction : _shown) * _radius; }

void Joystick::Publish(glm::vec2 direction) {
  _direction = direction;
  Input& input = Input::Current();
  input.SetAxis("Horizontal", AxisSource, direction.x);
  input.SetAxis("Vertical", AxisSource, direction.y);
}

void Joystick::OnPointerDown(const PointerData& data) {
  _held = true;
  _base = CanvasPoint(data.position);
  Publish({0, 0});
}

void Joystick::OnDrag(const PointerData& data) {
  // Drags without a hold are dropped, for instance after OnDisable ended it; the radius check
  // guards the division below.
  if (!_held || _radius <= 0) return;
  glm::vec2 offset = CanvasPoint(data.position) - _base;
  const float length = glm::length(offset);
  // Shortens the offset but keeps its angle: with a radius of 150, (180, 240) is 300 long, becomes
  // (90, 120) and is published as (0.6, 0.8).
  if (length > _radius) offset *= _radius / length;
  Publish(offset / _radius);
}

void Joystick::OnPointerUp(const PointerData&) {
  if (!_held) return;
  _held = false;
  Publish({0, 0});
  // Raised last, so listeners already find the stick released and the axes at zero. OnDisable ends
  // a hold without this event.
  OnPointerUpEvent.Invoke();
}

void Joystick::OnDisable() {
  if (!_held) return;
  _held = false;
  Publish({0, 0});
}

void Joystick::AddCircle(const UiDrawContext& context, glm::vec2 center, float size, const Color& color) const {
  const Canvas* canvas = Rect() ? Rect()->GetCanvas() : nullptr;
  if (!canvas) return;
  const glm::vec2 middle = canvas->CanvasToWindow(center);
  // The quad is in window coordinates, so the canvas size needs the scale factor as well as the
  // converted centre.
  const glm::vec2 half(size * canvas->ScaleFactor() * 0.5f);
  UiQuadCommand quad;
  quad.rect = {middle - half, middle + half};
  quad.shape = UiShape::Circle;
  quad.color = color * GetColor();
  quad.color.a *= context.alpha;
  context.Add(std::move(quad));
}

void Joystick::Draw(const UiDrawContext& context) const {
  const bool moved = glm::length(_shown) > 0.01f;
  if (!_held && !moved) return;
  // The base goes in first so that the knob is drawn over it.
  AddCircle(context, BasePosition(), _baseSize, _baseColor);
  AddCircle(context, KnobPosition(), _knobSize, _knobColor);
}

}  // namespace engine
