#pragma once
// Base of the components that place their children: padding, the alignment of the laid-out
// block inside the rect, and the children that take part (active, with a RectTransform, not
// ignoring layout, in sibling order). The UI system lays groups out parents first, every frame.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class RectTransform;

struct RectPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  const RectPadding& Padding() const { return _padding; }
  void SetPadding(const RectPadding& padding) { _padding = padding; }
  UiTextAlign ChildAlignment() const { return _alignment; }
  void SetChildAlignment(UiTextAlign alignment) { _alignment = alignment; }

  // Places the children now.
  virtual void Layout() = 0;

 protected:
  // Groups sign in with the UI system while enabled, so it need not search the canvases for them.
  void OnEnable() override;
  void OnDisable() override;

  std::vector<RectTransform*> LayoutChildren() const;
  // The fraction (0 left/top .. 1 right/bottom) of the free space that goes before the block.
  glm::vec2 AlignmentFraction() const;
  // Puts a child's box at `topLeft` (canvas units, measured right and down from the top left of
  // this rect) with `size`, keeping its pivot.
  static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

 private:
  RectPadding _padding;
  UiTextAlign _alignment = UiTextAlign::UpperLeft;
};

}  // namespace engine
