/*
 * Tests the layout of name tags as plain arithmetic on a 540 by 960 screen, with no scene or
 * camera. PlaceNameTag turns an anchor with its depth into a centre, a font size, an alpha and a
 * visible flag; SeparateNameTags then moves a whole list of boxes in place, and the list has to be
 * ordered nearest first. Anchors count y up from the bottom while centres and boxes count it down
 * from the top, so a smaller centre y is higher on the screen.
 */
#include "engine/render/NameTagLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr glm::vec2 Screen{540, 960};
constexpr glm::vec2 Tag{120, 26};

// With these insets the free band runs from 192 px (0.2 * 960) to 864 px (0.9 * 960) below the
// top, so a tag 26 high may have its centre between 205 and 851.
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
  // Both screens have the same shape, so the ratio is 1280 / 960 whichever side the size is
  // derived from.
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
  // These anchors lie at least 200 points beyond an edge, against 20 to 40 for the ones pulled
  // back in above.
  for (const glm::vec3 away :
       {glm::vec3(-300, 480, 5), glm::vec3(900, 480, 5), glm::vec3(270, -200, 5), glm::vec3(270, 1400, 5)}) {
    EXPECT_FALSE(engine::PlaceNameTag(style, Screen, away, Tag, 5).visible)
        << away.x << "," << away.y << ": out of the picture, not pinned to its edge";
  }
}

TEST(NameTagLayoutTest, TagsFadeOnlyWellBehindTheNearestOne) {
  const engine::NameTagStyle style = HudStyle();
  // Only the depth varies; the final 10 is the depth of the nearest tag, from which the fade is
  // counted.
  const auto alphaAt = [&](float depth) { return engine::PlaceNameTag(style, Screen, {270, 480, depth}, Tag, 10).alpha; };
  EXPECT_FLOAT_EQ(alphaAt(10), 1.0f);
  EXPECT_FLOAT_EQ(alphaAt(10 + style.fadeStart), 1.0f);
  EXPECT_LT(alphaAt(10 + (style.fadeStart + style.fadeEnd) / 2), 1.0f);
  EXPECT_GT(alphaAt(10 + (style.fadeStart + style.fadeEnd) / 2), style.farAlpha);
  EXPECT_FLOAT_EQ(alphaAt(200), style.farAlpha) << "never gone: a far fighter is still a threat";
}

// Two boxes are clear as soon as their centres are half of both sizes apart on one axis, and
// touching counts as clear: tags 120 wide at x 150 and 270 pass.
bool Clear(const engine::NameTagBox& a, const engine::NameTagBox& b) {
  return std::abs(a.centre.x - b.centre.x) >= (a.size.x + b.size.x) / 2 ||
         std::abs(a.centre.y - b.centre.y) >= (a.size.y + b.size.y) / 2;
}

// Boxes nearest first, centres from the top left. A lifted tag moves straight up, no further than
// clear of the nearer ones; one with no room up to the top inset stays put.
TEST(NameTagLayoutTest, InACrowdFarTagsAreLiftedClearOfNearerOnes) {
  const engine::NameTagStyle style = HudStyle();  // the free part starts 192 px down
  const struct {
    const char* crowd;
    std::vector<glm::vec2> centres;
    bool lastLifted;
  } cases[] = {
      {"apart", {{150, 500}, {400, 500}}, false},
      {"side by side, just touching", {{150, 500}, {150 + Tag.x, 500}}, false},
      {"a far one over the near one's top", {{270, 500}, {300, 490}}, true},
      {"a far one just under the near one", {{270, 500}, {240, 510}}, true},
      {"a third landing on the second once lifted", {{270, 500}, {330, 480}, {210, 490}}, true},
      {"no room above the near one", {{270, 215}, {290, 206}}, false},
  };
  for (const auto& c : cases) {
    std::vector<engine::NameTagBox> boxes;
    for (const glm::vec2 centre : c.centres) boxes.push_back({centre, Tag});
    // For a far tag at y 490 over a near one at 500, the first clear height is 500 - 26 = 474.
    // With the near one at 215 it would be 189, above the highest allowed centre of 205, so that
    // far tag stays at 206 and overlaps.
    engine::SeparateNameTags(style, Screen, boxes);
    EXPECT_EQ(boxes.front().centre, c.centres.front()) << c.crowd << ": the nearest keeps its place";
    for (size_t i = 1; i < boxes.size(); ++i) {
      const engine::NameTagBox& box = boxes[i];
      EXPECT_EQ(box.centre.x, c.centres[i].x) << c.crowd << ": tag " << i << " only lifted";
      EXPECT_LE(box.centre.y, c.centres[i].y) << c.crowd << ": tag " << i << " lifted, never lowered";
      // The allowance grows with the number of tags in front: 65 px for the second tag, 130 for
      // the third.
      EXPECT_LT(c.centres[i].y - box.centre.y, 2.5f * Tag.y * static_cast<float>(i))
          << c.crowd << ": tag " << i << " no further than needed";
      EXPECT_GE(box.centre.y - Tag.y / 2, style.topInset * Screen.y - 0.01f) << c.crowd << ": tag " << i << " under the top bar";
      // An unmoved tag may overlap, since it may have had no room; a moved one has to clear every
      // nearer tag.
      if (box.centre == c.centres[i]) continue;
      for (size_t j = 0; j < i; ++j) EXPECT_TRUE(Clear(box, boxes[j])) << c.crowd << ": tag " << i << " lifted onto tag " << j;
    }
    EXPECT_EQ(boxes.back().centre != c.centres.back(), c.lastLifted) << c.crowd;
    if (c.lastLifted) {
      for (size_t j = 0; j + 1 < boxes.size(); ++j)
        EXPECT_TRUE(Clear(boxes.back(), boxes[j])) << c.crowd << ": still covering " << j;
    }
  }
}

}  // namespace
