/*
 * Builds one quad command per image from its window placement, after an optional shrink to the
 * wanted aspect.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Shrinks one side and keeps the centre: a 200x100 rect with aspect 1 becomes 100x100, inset by 50
// on the left and right. A zero or negative size or aspect returns the rect as it is, which also
// keeps the division below valid.
UiRect FitAspect(const UiRect& rect, float aspect) {
  const glm::vec2 size = rect.Size();
  if (aspect <= 0 || size.x <= 0 || size.y <= 0) return rect;
  glm::vec2 fitted = size;
  if (size.x / size.y > aspect) {
    fitted.x = size.y * aspect;
  } else {
    fitted.y = size.x / aspect;
  }
  const glm::vec2 center = (rect.min + rect.max) * 0.5f;
  return {center - fitted * 0.5f, center + fitted * 0.5f};
}
}  // namespace

void Image::SetSprite(std::string name) {
  _sprite = std::move(name);
  // This replaces a shape set earlier, so SetShape has to come after SetSprite to last.
  _shape = _sprite.empty() ? UiShape::Rect : UiShape::Sprite;
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetPreserveAspect(bool preserve, float aspect) {
  _preserveAspect = preserve;
  _aspect = aspect;
}

void Image::Draw(const UiDrawContext& context) const {
  const RectTransform* rect = Rect();
  if (!rect) return;
  const WindowPlacement placement = rect->Placement();
  UiQuadCommand quad;
  quad.rect = _preserveAspect ? FitAspect(placement.rect, _aspect) : placement.rect;
  quad.color = DrawnColor(context.alpha);
  quad.shape = _shape;
  quad.cornerRadius = _cornerRadius * placement.verticalScale;
  quad.sprite = _sprite;
  quad.rotationDegrees = placement.rotationDegrees;
  quad.fillMethod = _fillMethod;
  quad.fillAmount = _fillAmount;
  context.Add(std::move(quad));
}

}  // namespace engine
