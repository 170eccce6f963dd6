/*
 * Stamps quads and text with the context's clip as they join the draw list, and combines own
 * colour, tint and group alpha into the drawn colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiDrawContext::Add(UiQuadCommand quad) const {
  if (quad.color.a <= 0.0f) return;  // nothing to see; saves the renderer a draw
  list.commands.push_back({std::move(quad), std::nullopt, clip});
}

// Text is appended whatever its alpha; Text::Draw drops invisible labels before they get here.
void UiDrawContext::Add(UiTextCommand text) const { list.commands.push_back({std::nullopt, std::move(text), clip}); }

Color Graphic::DrawnColor(float groupAlpha) const {
  Color color = _color * _tint;
  color.a *= groupAlpha;
  return color;
}

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

bool Graphic::Hits(glm::vec2 windowPoint) const {
  const RectTransform* rect = Rect();
  return rect && rect->ContainsWindowPoint(windowPoint);
}

}  // namespace engine
