#pragma once
// Base of everything the UI draws: a colour, and whether it catches pointer presses. It needs a
// RectTransform on its object; without one it is neither drawn nor hit.

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class RectTransform;

// What a graphic draws into: the list, the opacity of the canvas groups above it, the clip rect.
struct UiDrawContext {
  UiDrawList& list;
  float alpha = 1.0f;
  std::optional<UiRect> clip;

  void Add(UiQuadCommand quad) const;
  void Add(UiTextCommand text) const;
};

class Graphic : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool catches) { _raycastTarget = catches; }
  // A multiplier a Selectable sets for its pressed or disabled look.
  void SetTint(const Color& tint) { _tint = tint; }
  // The colour as drawn: own colour, tint and the canvas groups' alpha.
  Color DrawnColor(float groupAlpha) const;

  RectTransform* Rect() const;
  // Whether a window point hits this graphic (its rect, by default).
  virtual bool Hits(glm::vec2 windowPoint) const;
  virtual void Draw(const UiDrawContext& context) const = 0;

 private:
  Color _color{1.0f};
  Color _tint{1.0f};
  bool _raycastTarget = true;
};

}  // namespace engine
