#pragma once
// The root of a screen-space overlay: its UI is laid out in canvas units on a portrait reference
// resolution and scaled to the window. Canvas units have y up with the origin at the bottom left;
// window pixels have y down with the origin at the top left. Several canvases draw in sort order.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas final : public Component {
 public:
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }
  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(glm::vec2 size) { _referenceResolution = size; }
  // 0 fits the width, 1 the height, between blends them (on a log scale).
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match) { _match = match; }

  // Window pixels per canvas unit for the current window size.
  float ScaleFactor() const;
  // The canvas's extent in canvas units.
  glm::vec2 Size() const;
  glm::vec2 CanvasToWindow(glm::vec2 canvasPoint) const;
  glm::vec2 WindowToCanvas(glm::vec2 windowPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortOrder = 0;
  glm::vec2 _referenceResolution{1080, 1920};
  float _match = 0.5f;
};

}  // namespace engine
