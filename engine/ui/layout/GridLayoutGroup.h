#pragma once
// Lays its children out in a grid of equal cells, row by row from the upper left.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 size) { _cellSize = size; }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  // Flexible fits as many columns as the width allows.
  void SetConstraint(Constraint constraint, int count = 1);

  // Columns the current children fill.
  int ColumnCount(int childCount) const;
  void Layout() override;

 private:
  glm::vec2 _cellSize{100.0f};
  glm::vec2 _spacing{0.0f};
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 1;
};

}  // namespace engine
