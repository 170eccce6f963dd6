#pragma once
// Lays its children out in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup),
// each at its preferred size (LayoutElement) or its current size, `spacing` apart.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  // Children fill the rect across the row or column.
  bool ExpandCrossAxis() const { return _expandCross; }
  void SetExpandCrossAxis(bool expand) { _expandCross = expand; }

  void Layout() override;

 protected:
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}

 private:
  int _axis;  // 0: left to right, 1: top to bottom
  float _spacing = 0.0f;
  bool _expandCross = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
