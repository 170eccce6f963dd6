/*
 * Resolves anchors, pivot and offsets into rectangles and carries them through scale and rotation
 * into window pixels. LayoutRect recurses up to the canvas for the parent's box, while
 * CanvasMatrix multiplies the local matrices along the same chain. Placement and WindowRect apply
 * that matrix to the layout rect; hit testing applies its inverse to the point instead. No result
 * is cached, so a changed setter or parent shows in the next query, at the cost of walking the
 * ancestors again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }
// The zero third component drops the translation, as a direction needs; Apply uses 1 to keep it.
glm::vec2 ApplyLinear(const glm::mat3& m, glm::vec2 v) { return glm::vec2(m * glm::vec3(v, 0.0f)); }

glm::mat3 Translation(glm::vec2 offset) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}
}  // namespace

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void RectTransform::Stretch() {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _anchoredPosition = {0, 0};
  _sizeDelta = {0, 0};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  // Equal anchors span nothing, so the size delta becomes the full size.
  _anchorMin = _anchorMax = anchor;
  _sizeDelta = size;
  _anchoredPosition = position;
}

RectTransform* RectTransform::ParentRect() const {
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  // The walk starts at this object and does not stop at the first canvas, so with nested canvases
  // the outermost one wins.
  Canvas* root = nullptr;
  for (Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

CanvasRect RectTransform::LayoutRect() const {
  if (auto* canvas = GetComponent<Canvas>()) return {{0, 0}, canvas->Size()};
  CanvasRect parent;
  if (RectTransform* parentRect = ParentRect()) {
    parent = parentRect->LayoutRect();
  } else if (Canvas* canvas = GetCanvas()) {
    parent = {{0, 0}, canvas->Size()};
  }
  // Example on one axis: a parent from 0 to 800, anchors 0 and 1, pivot 0.5, size delta -20 and
  // position 0 give size 780 and pivot point 400, so the rect runs from 10 to 790.
  const glm::vec2 anchorLow = parent.min + parent.Size() * _anchorMin;
  const glm::vec2 anchorHigh = parent.min + parent.Size() * _anchorMax;
  const glm::vec2 size = anchorHigh - anchorLow + _sizeDelta;
  const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
  const glm::vec2 min = pivotPoint - size * _pivot;
  return {min, min + size};
}

glm::mat3 RectTransform::LocalMatrix() const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LocalScale();
  // Only the direction of the turned x axis in the xy plane counts, which reduces the 3D rotation
  // to one angle about z.
  const glm::vec3 xAxis = t.LocalRotation() * glm::vec3(1, 0, 0);
  const float angle = std::atan2(xAxis.y, xAxis.x);
  const float c = std::cos(angle), s = std::sin(angle);
  glm::mat3 rotateScale(1.0f);
  rotateScale[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  rotateScale[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  const CanvasRect rect = LayoutRect();
  const glm::vec2 pivotPoint = rect.min + rect.Size() * _pivot;
  // Read from right to left: move the pivot to the origin, scale and rotate, move it back. The
  // pivot itself therefore stays where the layout put it.
  return Translation(pivotPoint) * rotateScale * Translation(-pivotPoint);
}

glm::mat3 RectTransform::CanvasMatrix() const {
  const glm::mat3 local = LocalMatrix();
  // The chain ends at a canvas object, just as LayoutRect takes nothing from above it.
  if (GetComponent<Canvas>()) return local;
  RectTransform* parent = ParentRect();
  return parent ? parent->CanvasMatrix() * local : local;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
  const CanvasRect r = LayoutRect();
  const glm::mat3 m = CanvasMatrix();
  return {Apply(m, r.min), Apply(m, {r.min.x, r.max.y}), Apply(m, r.max), Apply(m, {r.max.x, r.min.y})};
}

UiRect RectTransform::WindowRect() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  // Starts inside out, so the first corner sets both min and max.
  UiRect box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec2 corner : CanvasCorners()) {
    const glm::vec2 p = canvas->CanvasToWindow(corner);
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

WindowPlacement RectTransform::Placement() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  const CanvasRect r = LayoutRect();
  const glm::mat3 m = CanvasMatrix();
  const float scale = canvas->ScaleFactor();
  const glm::vec2 xAxis = ApplyLinear(m, {1, 0});
  const glm::vec2 yAxis = ApplyLinear(m, {0, 1});
  // The lengths of the transformed unit axes are the accumulated scales, so this is the size
  // before rotation. A 100x50 rect at local scale 2 and canvas scale 1.5 gives 300x150.
  const glm::vec2 size = glm::vec2(glm::length(xAxis) * r.Size().x, glm::length(yAxis) * r.Size().y) * scale;
  const glm::vec2 center = canvas->CanvasToWindow(Apply(m, r.Center()));
  WindowPlacement placement;
  placement.rect = {center - size * 0.5f, center + size * 0.5f};
  // Counter-clockwise in canvas space (y up) is clockwise negated in the window (y down).
  placement.rotationDegrees = -glm::degrees(std::atan2(xAxis.y, xAxis.x));
  placement.verticalScale = glm::length(yAxis) * scale;
  return placement;
}

glm::vec2 RectTransform::WindowToLayout(glm::vec2 windowPoint) const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return windowPoint;
  const glm::mat3 m = CanvasMatrix();
  // A zero scale leaves no inverse. Infinity lies outside a finite rect, so the hit test then
  // fails.
  if (std::abs(glm::determinant(m)) < 1e-12f) return glm::vec2(INFINITY);  // scaled to nothing
  return Apply(glm::inverse(m), canvas->WindowToCanvas(windowPoint));
}

bool RectTransform::ContainsWindowPoint(glm::vec2 windowPoint) const {
  if (!GetCanvas()) return false;
  // Taking the point back into layout space lets a plain box test serve for scaled and rotated
  // rects.
  return LayoutRect().Contains(WindowToLayout(windowPoint));
}

GameObject* CreateUiObject(Scene& scene, std::string name, Transform* parent) {
  GameObject* object = scene.CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* object = CreateGameObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

}  // namespace engine
