#include "engine/render/NameTagLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr glm::vec2 Screen{540, 960};
constexpr glm::vec2 Tag{120, 26};

engine::NameTagStyle HudStyle() {
  engine::NameTagStyle style;
  style.topInset = 0.2f;
  style.bottomInset = 0.1f;
  return style;
}

TEST(NameTagLayoutTest, ATagHasOneSizeOnScreenWhateverTheDistanceAndGrowsWithTheScreen) {
  const engine::NameTagStyle style = HudStyle();
  const float nearSize = engine::PlaceNameTag(style, Screen, {270, 480, 2}, Tag, 2).fontSize;
  const float farSize = engine::PlaceNameTag(style, Screen, {270, 480, 60}, Tag, 2).fontSize;
  EXPECT_FLOAT_EQ(nearSize, farSize);
  EXPECT_GT(nearSize, 12.0f) << "readable on a phone";
  EXPECT_LT(nearSize, 0.05f * Screen.y) << "never a third of the screen";
  EXPECT_FLOAT_EQ(engine::NameTagFontSize(style, {720, 1280}) / nearSize, 1280.0f / 960.0f);
}

// Anchors in screen points (from the bottom left); centres come back from the top left.
TEST(NameTagLayoutTest, ATagStaysWhollyInsideTheScreenBetweenTheHudBars) {
  const engine::NameTagStyle style = HudStyle();
  const struct {
    const char* where;
    glm::vec3 anchor;
  } cases[] = {
      {"on screen", {270, 480, 5}},
      {"half past the left edge", {-20, 480, 5}},
      {"half past the right edge", {580, 480, 5}},
      {"under the top bar", {270, 950, 5}},
      {"just above the screen", {270, 1000, 5}},
      {"on the bottom banner", {270, 10, 5}},
  };
  for (const auto& c : cases) {
    const engine::NameTagPlacement placement = engine::PlaceNameTag(style, Screen, c.anchor, Tag, 5);
    EXPECT_TRUE(placement.visible) << c.where;
    const glm::vec2 centre = placement.centre;
    EXPECT_GE(centre.x - Tag.x / 2, style.sideMargin * Screen.x - 0.01f) << c.where;
    EXPECT_LE(centre.x + Tag.x / 2, (1 - style.sideMargin) * Screen.x + 0.01f) << c.where;
    EXPECT_GE(centre.y - Tag.y / 2, style.topInset * Screen.y - 0.01f) << c.where;
    EXPECT_LE(centre.y + Tag.y / 2, (1 - style.bottomInset) * Screen.y + 0.01f) << c.where;
  }
  const glm::vec2 inside = engine::PlaceNameTag(style, Screen, {270, 480, 5}, Tag, 5).centre;
  EXPECT_EQ(inside, glm::vec2(270, 480)) << "a tag with room is not moved";
  for (const glm::vec3 away :
       {glm::vec3(-300, 480, 5), glm::vec3(900, 480, 5), glm::vec3(270, -200, 5), glm::vec3(270, 1400, 5)}) {
    EXPECT_FALSE(engine::PlaceNameTag(style, Screen, away, Tag, 5).visible)
        << away.x << "," << away.y << ": out of the picture, not pinned to its edge";
  }
}

TEST(NameTagLayoutTest, TagsFadeOnlyWellBehindTheNearestOne) {
  const engine::NameTagStyle style = HudStyle();
  const auto alphaAt = [&](float depth) { return engine::PlaceNameTag(style, Screen, {270, 480, depth}, Tag, 10).alpha; };
  EXPECT_FLOAT_EQ(alphaAt(10), 1.0f);
  EXPECT_FLOAT_EQ(alphaAt(10 + style.fadeStart), 1.0f);
  EXPECT_LT(alphaAt(10 + (style.fadeStart + style.fadeEnd) / 2), 1.0f);
  EXPECT_GT(alphaAt(10 + (style.fadeStart + style.fadeEnd) / 2), style.farAlpha);
  EXPECT_FLOAT_EQ(alphaAt(200), style.farAlpha) << "never gone: a far fighter is still a threat";
}

}  // namespace
