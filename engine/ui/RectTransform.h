#pragma once
// The UI rectangle of a game object, beside its Transform: anchors in the parent's rectangle, a
// pivot, an anchored position and a size delta, in canvas units (see Canvas.h). The Transform's
// local scale and rotation (about z) apply around the pivot, to the drawn rect and the hit area
// alike, and carry over to the children; its local position is not used, anchoredPosition is.

#include <array>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;
class Transform;

// An axis-aligned box in canvas units.
struct CanvasRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 point) const { return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y; }
};

// Where a rect lands in the window: the unrotated box around its centre, turned clockwise by
// `rotationDegrees` around that centre.
struct WindowPlacement {
  UiRect rect;
  float rotationDegrees = 0.0f;
  float verticalScale = 1.0f;  // window pixels per canvas unit along the rect's own y axis
};

class RectTransform final : public Component {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
  void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }

  // Fills the parent's rectangle.
  void Stretch();
  // A fixed-size box whose pivot sits `position` away from one anchor point of the parent.
  void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});

  // The rectangle from the anchors alone, before any scale or rotation (canvas units). The
  // canvas's own object always covers the whole canvas.
  CanvasRect LayoutRect() const;
  glm::vec2 Size() const { return LayoutRect().Size(); }
  // Layout space to canvas space: the scales and rotations of this object and its ancestors.
  glm::mat3 CanvasMatrix() const;
  // Corners in canvas units: bottom left, top left, top right, bottom right.
  std::array<glm::vec2, 4> CanvasCorners() const;
  // The bounding box of the drawn rect in window pixels.
  UiRect WindowRect() const;
  WindowPlacement Placement() const;
  bool ContainsWindowPoint(glm::vec2 windowPoint) const;
  // A window point in this rect's layout space (where LayoutRect lives).
  glm::vec2 WindowToLayout(glm::vec2 windowPoint) const;

  // The root canvas above this object, or nullptr.
  Canvas* GetCanvas() const;
  // The nearest RectTransform among the ancestors, or nullptr.
  RectTransform* ParentRect() const;

 private:
  glm::mat3 LocalMatrix() const;

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
};

// A new object with a RectTransform, under `parent` or at the root of `scene`.
GameObject* CreateUiObject(Scene& scene, std::string name, Transform* parent = nullptr);
GameObject* CreateUiObject(std::string name, Transform* parent);

}  // namespace engine
