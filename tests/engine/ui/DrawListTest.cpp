/*
 * Checks what the UI hands to the renderer: BuildDrawList walks the canvases and fills a list of
 * quad and text commands. The tests build small trees with the fixture's Box, then look at the
 * order of the commands, the alpha, the clip rectangle and the window pixels. Positions are given
 * in canvas units counted up from the bottom left, while the commands hold window pixels counted
 * down from the top left. Two tests also raycast, because masks and labels affect hits as well as
 * drawing.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class DrawListTest : public test::UiFixture {
 protected:
  engine::Image* Img(const std::string& name, glm::vec2 center, glm::vec2 size, float alpha = 1,
                     engine::Transform* parent = nullptr) {
    auto* image = Box(name, center, size, parent)->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, alpha});
    return image;
  }
};

TEST_F(DrawListTest, CommandsComeInDrawingOrderWithGroupAlphaMultiplied) {
  engine::Canvas* top = NewCanvas("Top", 2);
  Img("OnTop", {100, 100}, {10, 10}, 1, &top->GetTransform());
  engine::GameObject* panel = Box("Panel", {540, 960}, {400, 400});
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  panel->AddComponent<engine::Image>()->SetColor({1, 0, 0, 0.8f});
  engine::GameObject* inner = Box("Inner", {200, 200}, {100, 100}, &panel->GetTransform());
  inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  inner->AddComponent<engine::Image>();
  Img("Sibling", {0, 0}, {10, 10});
  Img("Invisible", {0, 0}, {10, 10}, 0);
  // Neither the image with alpha 0 nor the inactive one produces a command, which leaves four.
  Box("Hidden", {0, 0}, {10, 10})->AddComponent<engine::Image>()->GetGameObject().SetActive(false);

  engine::UiDrawList list;
  Ui().BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 4u);
  // The panel is 0.8 * 0.5 = 0.4. The inner image has colour alpha 1 under two groups, 0.5 * 0.5 =
  // 0.25. The "Top" canvas was given order 2, so its image comes last although it was created
  // first.
  const float alphas[] = {0.4f, 0.25f, 1.0f, 1.0f};  // panel, inner, sibling, the top canvas
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(list.commands[i].quad.has_value());
    EXPECT_FLOAT_EQ(list.commands[i].quad->color.a, alphas[i]) << "command " << i;
  }
  // The 10-unit box around (100, 100) reaches up to y = 105, and 1920 - 105 = 1815.
  EXPECT_EQ(list.commands[3].quad->rect.min, glm::vec2(95, 1815)) << "window pixels, from the top left";

  inner->GetTransform().SetAsFirstSibling();
  panel->GetTransform().SetAsLastSibling();
  // Building into the same list replaces its old commands, so index 0 is now the sibling.
  Ui().BuildDrawList(list);
  EXPECT_FLOAT_EQ(list.commands[0].quad->color.a, 1.0f) << "a sibling moved last draws last";
}

TEST_F(DrawListTest, MasksClipTheirChildrenInDrawingAndHits) {
  engine::GameObject* viewport = Box("Viewport", {540, 960}, {200, 200});  // 440..640 x 860..1060
  viewport->AddComponent<engine::RectMask>();
  // Centred in the viewport at (540, 960), it spans x 40 to 1040. The point (900, 960) used below
  // is thus on the image but beyond the mask's edge at 640.
  auto* wide = Img("Wide", {100, 100}, {1000, 50}, 1, &viewport->GetTransform());
  Img("Outside", {0, 0}, {10, 10});

  engine::UiDrawList list;
  Ui().BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 2u);
  ASSERT_TRUE(list.commands[0].clip.has_value());
  EXPECT_EQ(list.commands[0].clip->min, glm::vec2(440, 860));
  EXPECT_EQ(list.commands[0].clip->max, glm::vec2(640, 1060));
  EXPECT_FALSE(list.commands[1].clip.has_value());
  EXPECT_EQ(Ui().RaycastTop(Px({540, 960})), wide);
  EXPECT_EQ(Ui().RaycastTop(Px({900, 960})), nullptr) << "the part cut off by the mask is not hit";
}

TEST_F(DrawListTest, TextsCarryTheirRunsScaledToTheWindow) {
  auto* label = Box("Label", {540, 960}, {400, 100})->AddComponent<engine::Text>();
  label->SetText("Coins: <color=#ffd700>120</color>");
  label->SetFontSize(40);
  label->SetColor({1, 1, 1, 0.5f});
  // Half the reference size gives a scale of 0.5: font size 40 becomes 20, and the corner (340,
  // 910) becomes (170, 455).
  Input().SetScreenSize({540, 960});

  engine::UiDrawList list;
  Ui().BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& text = list.commands[0].text;
  ASSERT_TRUE(text.has_value());
  EXPECT_FLOAT_EQ(text->fontSize, 20);
  ASSERT_EQ(text->runs.size(), 2u);
  EXPECT_EQ(text->runs[1].text, "120");
  EXPECT_FLOAT_EQ(text->runs[1].color.a, 0.5f) << "a tag's colour keeps the label's alpha";
  EXPECT_EQ(text->rect.min, glm::vec2(170, 455));
  EXPECT_EQ(Ui().RaycastTop(Px({540, 960})), nullptr) << "labels do not catch presses by default";
}

}  // namespace
