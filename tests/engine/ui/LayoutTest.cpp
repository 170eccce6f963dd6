/*
 * Checks how UI rectangles are computed, from the canvas scale through anchors and pivots to
 * layout groups. LayoutRect gives a box in canvas units counted up from the bottom left;
 * WindowRect gives it in window pixels counted down from the top left, with transform scale
 * applied. Layout groups assign their children's rects when RefreshLayout runs, so those tests
 * call it after building the tree and before reading any rect. Presses through the UI check that
 * the hit area follows what is drawn.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UiFixture.h"

using engine::CanvasRect;
using engine::RectTransform;

namespace {

void ExpectRect(const CanvasRect& actual, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}

class LayoutTest : public test::UiFixture {};

TEST_F(LayoutTest, CanvasScalesTheReferenceResolutionToTheWindow) {
  struct Case {
    glm::vec2 window;
    float match;
    float scale;
  };
  // Match 0 follows the width and match 1 the height: for 1080 x 2400 that is 1080 / 1080 = 1 or
  // 2400 / 1920 = 1.25. For 1920 x 1080 the ratios are 1.778 and 0.5625; blended by logarithm they
  // give 1, where a plain average would give 1.17.
  const Case cases[] = {
      {{1080, 1920}, 0.5f, 1.0f},  {{540, 960}, 0.5f, 0.5f},   {{1080, 2400}, 0.0f, 1.0f},
      {{1080, 2400}, 1.0f, 1.25f}, {{1920, 1080}, 0.5f, 1.0f},  // log blend: 16:9 turned keeps scale 1
  };
  for (const Case& c : cases) {
    Input().SetScreenSize(c.window);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.window.x << "x" << c.window.y << " match " << c.match;
    EXPECT_NEAR(canvas->Size().x * c.scale, c.window.x, 1e-2f);
  }
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceTheRect) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 min, max;
  };
  // Parent: the 1080 x 1920 canvas.
  const Case cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790}, {220, 1890}},
      {"bottom right, pivot there", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {970, 10}, {1070, 110}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50}, {1060, 1870}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770}, {1080, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* rect = engine::CreateUiObject(*scene, "r", &canvas->GetTransform())->GetComponent<RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.position);
    rect->SetSizeDelta(c.sizeDelta);
    ExpectRect(rect->LayoutRect(), c.min, c.max);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndTheWindowSize) {
  auto* panel = Box("Panel", {540, 960}, {400, 400})->GetComponent<RectTransform>();
  auto* child = engine::CreateUiObject(*scene, "Child", &panel->GetTransform())->GetComponent<RectTransform>();
  child->SetAnchors({0.5f, 0}, {1, 0.5f});
  child->SetSizeDelta({0, 0});
  // The panel covers 340..740 x 760..1160. The child takes its right half and lower half, with no
  // extra size.
  ExpectRect(child->LayoutRect(), {540, 760}, {740, 960});

  Input().SetScreenSize({540, 960});  // half the pixels, the same layout in canvas units
  ExpectRect(child->LayoutRect(), {540, 760}, {740, 960});
  const engine::UiRect window = child->WindowRect();
  // 540 * 0.5 = 270. The top edge at 960 becomes (1920 - 960) * 0.5 = 480.
  EXPECT_NEAR(window.min.x, 270, 1e-3f);
  EXPECT_NEAR(window.min.y, 480, 1e-3f) << "window pixels count down from the top";
  EXPECT_NEAR(window.max.x, 370, 1e-3f);
  EXPECT_NEAR(window.max.y, 580, 1e-3f);
}

TEST_F(LayoutTest, ATransformScaleShrinksTheDrawnRectAndHitAreaAroundThePivot) {
  engine::GameObject* panel = Box("Panel", {540, 960}, {400, 400});
  auto* button = Add<engine::Button>("Button", {0, 0}, {0, 0}, &panel->GetTransform());
  // Stretching makes the button fill the panel, so scaling the parent has to shrink the button's
  // drawn rect and hit area too.
  button->GetComponent<RectTransform>()->Stretch();
  int clicks = 0;
  button->OnClick.Subscribe([&] { ++clicks; });

  engine::Tween::ScaleTo(panel->GetTransform(), 0.5f, 0.2f);
  app.RunFor(0.3f);

  const engine::UiRect drawn = button->GetComponent<RectTransform>()->WindowRect();
  // Half of 400 around the centre at 540 leaves 440..640; vertically it is 860..1060.
  EXPECT_NEAR(drawn.min.x, 440, 1e-2f);
  EXPECT_NEAR(drawn.max.x, 640, 1e-2f);
  EXPECT_FALSE(Ui().PressAt(Px({400, 960}))) << "inside the unscaled panel, outside the scaled one";
  EXPECT_TRUE(Ui().PressAt(Px({600, 1040})));
  EXPECT_EQ(clicks, 1);

  // A corner pivot scales towards that corner; a turn carries over to the hit area.
  auto* rect = panel->GetComponent<RectTransform>();
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({340, 760});  // same box as before: 340..740 x 760..1160
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  // Scaled from the bottom left corner, the box covers 340..540 x 760..960, which holds (350, 770)
  // but not (700, 1100).
  EXPECT_TRUE(Ui().PressAt(Px({350, 770})));
  EXPECT_FALSE(Ui().PressAt(Px({700, 1100})));
  panel->GetTransform().SetLocalScale({1, 1, 1});
  panel->GetTransform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise about the bottom left corner
  // A quarter turn about (340, 760) moves the box to -60..340 x 760..1160.
  EXPECT_TRUE(Ui().PressAt(Px({200, 900}))) << "the box now lies left of its pivot";
  EXPECT_FALSE(Ui().PressAt(Px({700, 1100})));
  // The sign flips because window pixels run downwards: a counter-clockwise turn in canvas units
  // is negative there.
  EXPECT_NEAR(button->GetComponent<RectTransform>()->Placement().rotationDegrees, -90, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesActiveChildrenRowByRowFromTheUpperLeft) {
  engine::GameObject* gridObject = Box("Grid", {540, 960}, {400, 300});  // 340..740 x 810..1110
  auto* grid = gridObject->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  // The first value is the left padding and the third the top one, which gives the 345 and 1110 -
  // 7 used below.
  grid->SetPadding({5, 0, 7, 0});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i) {
    cells.push_back(
        Box("Cell" + std::to_string(i), {0, 0}, {10, 10}, &gridObject->GetTransform())->GetComponent<RectTransform>());
  }
  cells[1]->GetGameObject().SetActive(false);
  // An inactive child and one that ignores layout take no cell, so the later children move up and
  // cells 0, 2, 3 and 5 fill the first four places.
  cells[4]->GetGameObject().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  Ui().RefreshLayout();

  const float left = 345, top = 1110 - 7;
  const struct {
    int cell;
    int column, row;
  } expected[] = {{0, 0, 0}, {2, 1, 0}, {3, 2, 0}, {5, 0, 1}};
  for (const auto& e : expected) {
    SCOPED_TRACE("cell " + std::to_string(e.cell));
    // Columns are 100 + 10 apart and rows 50 + 20. Cell 5 is first in row 1, so its lower edge is
    // 1103 - 70 - 50 = 983.
    const glm::vec2 min(left + e.column * 110.0f, top - e.row * 70.0f - 50);
    ExpectRect(cells[static_cast<size_t>(e.cell)]->LayoutRect(), min, min + glm::vec2(100, 50));
  }

  grid->SetConstraint(engine::GridLayoutGroup::Constraint::Flexible);
  // Three columns need 3 * 100 + 2 * 10 = 320 units, four would need 430.
  EXPECT_EQ(grid->ColumnCount(4), 3) << "395 units of room fit three 100-unit cells 10 apart";
}

TEST_F(LayoutTest, LinearGroupsStackChildrenAtTheirPreferredSizes) {
  engine::GameObject* row = Box("Row", {540, 960}, {600, 100});  // 240..840 x 910..1010
  auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
  group->SetSpacing(20);
  group->SetChildAlignment(engine::UiTextAlign::MiddleCenter);
  auto* a = Box("A", {0, 0}, {100, 40}, &row->GetTransform())->GetComponent<RectTransform>();
  auto* b = Box("B", {0, 0}, {100, 40}, &row->GetTransform())->GetComponent<RectTransform>();
  // The -1 leaves the height without a preference, so B stays 40 high while its width grows from
  // 100 to 200.
  b->GetGameObject().AddComponent<engine::LayoutElement>()->SetPreferredSize({200, -1});
  Ui().RefreshLayout();
  // 100 + 20 + 200 = 320 wide, centred in 600: starts 140 in.
  ExpectRect(a->LayoutRect(), {380, 940}, {480, 980});
  ExpectRect(b->LayoutRect(), {500, 940}, {700, 980});
}

// The inner group signs in first, yet the outer one places it before it places its own child.
TEST_F(LayoutTest, AGroupInsideAGroupLaysOutInsideItsFinalRect) {
  engine::GameObject* row = Box("Row", {540, 960}, {600, 100});  // 240..840 x 910..1010
  engine::GameObject* column = Box("Column", {0, 0}, {100, 80}, &row->GetTransform());
  column->AddComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(engine::UiTextAlign::MiddleCenter);
  column->AddComponent<engine::LayoutElement>()->SetPreferredSize({200, -1});  // the row widens it
  auto* cell = Box("Cell", {0, 0}, {40, 20}, &column->GetTransform())->GetComponent<RectTransform>();
  row->AddComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(engine::UiTextAlign::MiddleRight);
  Ui().RefreshLayout();
  // Right-aligned in 240..840, the 200-wide column starts at 640, and it keeps its own height of
  // 80.
  ExpectRect(column->GetComponent<RectTransform>()->LayoutRect(), {640, 920}, {840, 1000});
  // The cell is centred on (740, 960), the middle of the widened column. That fails if the column
  // places its child before the row has placed the column.
  ExpectRect(cell->LayoutRect(), {720, 950}, {760, 970});
}

}  // namespace
