/*
 * Lays out a row and a column with the same code by indexing vectors with _axis and its opposite,
 * cross. A first pass settles the sizes and their total length, which alignment needs before a
 * second pass can place anything.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {
glm::vec2 PreferredSize(const RectTransform& child) {
  // Each axis falls back to the child's current size on its own, so an element may set only one of
  // them; 0 counts as set.
  glm::vec2 size = child.Size();
  if (const auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled()) {
    if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
    if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
  }
  return size;
}
}  // namespace

void LinearLayoutGroup::Layout() {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int cross = 1 - _axis;
  const RectPadding& pad = Padding();
  const glm::vec2 space = rect->Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);

  std::vector<glm::vec2> sizes;
  // One gap fewer than children; the empty check above keeps the unsigned size() - 1 from
  // wrapping.
  float length = _spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) {
    glm::vec2 size = PreferredSize(*child);
    if (_expandCross) size[cross] = space[cross];
    sizes.push_back(size);
    length += size[_axis];
  }
  const glm::vec2 align = AlignmentFraction();
  // Three children of 80 with gaps of 10 take 260; centred in a space of 300 with no padding they
  // start at 20, 110 and 200.
  float cursor = (_axis == 0 ? pad.left : pad.top) + (space[_axis] - length) * align[_axis];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[_axis] = cursor;
    topLeft[cross] = (cross == 0 ? pad.left : pad.top) + (space[cross] - sizes[i][cross]) * align[cross];
    PlaceChild(*children[i], topLeft, sizes[i]);
    cursor += sizes[i][_axis] + _spacing;
  }
}

}  // namespace engine
