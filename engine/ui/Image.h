#pragma once
// A filled shape or a named sprite over its rect: plain, rounded or round, optionally filled
// only in part (progress bars, timers).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  UiShape Shape() const { return _shape; }
  void SetShape(UiShape shape) { _shape = shape; }
  // Canvas units, for a rounded rect.
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  // A sprite name switches the shape to Sprite; an empty name goes back to a plain rect.
  const std::string& SpriteName() const { return _sprite; }
  void SetSprite(std::string name);
  UiFillMethod FillMethod() const { return _fillMethod; }
  void SetFillMethod(UiFillMethod method) { _fillMethod = method; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  // With an aspect (width / height) set, the drawn box shrinks to it inside the rect.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve, float aspect = 1.0f);

  void Draw(const UiDrawContext& context) const override;

 private:
  UiShape _shape = UiShape::Rect;
  float _cornerRadius = 0.0f;
  std::string _sprite;
  UiFillMethod _fillMethod = UiFillMethod::None;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
  float _aspect = 1.0f;
};

}  // namespace engine
