#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rect; it stretches a fill rect and moves a handle rect to show the value.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  Event<float> OnValueChanged;

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  // Keeps the value inside the new range (notifying when that moves it).
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection direction);

  float Value() const { return _value; }
  // Clamped to the range (and rounded for whole numbers); notifies when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  // The rect stretched from the start to the value, and the one moved to the value.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerData& data) override;
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerData& data) override;

 private:
  void Apply(float value, bool notify);
  void SetFromPointer(glm::vec2 windowPoint);
  void UpdateVisuals();

  float _min = 0.0f;
  float _max = 1.0f;
  float _value = 0.0f;
  bool _wholeNumbers = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace engine
