/*
 * Computes a column count, centres or otherwise aligns the resulting block inside the padding,
 * then walks the children in order and hands each cell to PlaceChild. Every child gets the same
 * cell size, whatever size it had or prefers. ColumnCount drives both the row count and the cell
 * index, so the two always agree.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  _constraint = constraint;
  _constraintCount = std::max(1, count);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
  if (childCount <= 0) return 0;
  int columns = 1;
  switch (_constraint) {
    case Constraint::FixedColumnCount: columns = _constraintCount; break;
    // Rounded up so that the children never need more than the set rows; 5 children with 4 rows
    // give 2 columns, which fill just 3 rows.
    case Constraint::FixedRowCount: columns = (childCount + _constraintCount - 1) / _constraintCount; break;
    case Constraint::Flexible: {
      const RectTransform* rect = GetComponent<RectTransform>();
      const float width = rect ? rect->Size().x - Padding().left - Padding().right : 0;
      const float step = _cellSize.x + _spacing.x;
      // n columns need n cells but only n - 1 gaps, hence the extra spacing on the width: 320 wide
      // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
      // losing a column to float error.
      columns = step > 0 ? static_cast<int>(std::floor((width + _spacing.x + 0.001f) / step)) : 1;
      break;
    }
  }
  // At least 1, since Layout divides by the result.
  return std::clamp(columns, 1, childCount);
}

void GridLayoutGroup::Layout() {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const int columns = ColumnCount(count);
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 block(columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y);
  const RectPadding& pad = Padding();
  const glm::vec2 space = rect->Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
  const glm::vec2 origin = glm::vec2(pad.left, pad.top) + (space - block) * AlignmentFraction();
  for (int i = 0; i < count; ++i) {
    const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
    PlaceChild(*children[static_cast<size_t>(i)], origin + cell * (_cellSize + _spacing), _cellSize);
  }
}

}  // namespace engine
