/*
 * Funnels values from code and from the pointer through Apply, which limits them, stores them and
 * refreshes the visuals before notifying. The pointer path first turns a window point into a
 * fraction along the slider's axis. The visuals are anchors only, so the fill and handle follow
 * when their parent is resized.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::SetRange(float min, float max) {
  _min = min;
  // A maximum below the minimum is raised to it, which std::clamp in Apply requires.
  _max = std::max(min, max);
  Apply(_value, true);
  // Apply returns early when the value stays the same, yet its fraction may have moved: 5 sits at
  // 0.5 in 0 to 10 but at 0.25 in 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Apply(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

// An empty range counts as 0, avoiding a division by zero.
float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * normalized); }

void Slider::Apply(float value, bool notify) {
  value = std::clamp(value, _min, _max);
  if (_wholeNumbers) value = std::round(value);
  // Repeated drags onto the same value raise no event.
  if (value == _value) return;
  _value = value;
  UpdateVisuals();
  if (notify) OnValueChanged.Invoke(value);
}

void Slider::SetFillRect(RectTransform* fill) {
  _fill = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handle = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Vertical(_direction) ? 1 : 0;
  const float t = NormalizedValue();
  if (RectTransform* fill = _fill.Get()) {
    glm::vec2 low{0, 0}, high{1, 1};
    if (Reversed(_direction)) {
      // Reversed directions grow from the far end: at t = 0.25 the fill spans 0.75 to 1.
      low[axis] = 1 - t;
    } else {
      high[axis] = t;
    }
    fill->SetAnchors(low, high);
  }
  if (RectTransform* handle = _handle.Get()) {
    glm::vec2 low{0, 0}, high{1, 1};
    // Equal anchors pin the handle to one point on the axis, so its size there comes from its own
    // size delta.
    low[axis] = high[axis] = Reversed(_direction) ? 1 - t : t;
    handle->SetAnchors(low, high);
  }
}

void Slider::SetFromPointer(glm::vec2 windowPoint) {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || !IsInteractable()) return;
  const CanvasRect box = rect->LayoutRect();
  const glm::vec2 local = rect->WindowToLayout(windowPoint);
  const int axis = Vertical(_direction) ? 1 : 0;
  const float extent = box.Size()[axis];
  if (extent <= 0) return;
  // Points past either end stick to that end. In a box from 100 to 300, a pointer at 150 gives
  // 0.25; RightToLeft turns that into 0.75, or 7.5 in a range of 0 to 10.
  const float t = std::clamp((local[axis] - box.min[axis]) / extent, 0.0f, 1.0f);
  SetNormalizedValue(Reversed(_direction) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerData& data) {
  // The base call sets the pressed look; the value then jumps to the finger without waiting for a
  // drag.
  Selectable::OnPointerDown(data);
  SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerData& data) { SetFromPointer(data.position); }

}  // namespace engine
