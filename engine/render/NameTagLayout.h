#pragma once
// Where and how big the floating name tags are drawn. A tag keeps one size on screen however far
// its fighter stands (a near one must not fill the screen, a far one must stay readable), stays
// inside the part of the screen that the HUD bars leave free, fades when its fighter stands well
// behind the nearest tagged one, and is lifted clear of the nearer ones in a crowd.

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct NameTagStyle {
  bool shown = true;
  float textHeight = 0.026f;  // line height over the screen's height
  // Shares of the screen's height kept clear at the top and the bottom (HUD bars, banners).
  float topInset = 0.0f;
  float bottomInset = 0.0f;
  float sideMargin = 0.02f;  // share of the screen's width kept clear at either side
  // World units behind the nearest tag where fading starts and where it reaches `farAlpha`.
  float fadeStart = 6.0f;
  float fadeEnd = 16.0f;
  float farAlpha = 0.45f;
};

struct NameTagPlacement {
  glm::vec2 centre{0.0f};  // pixels from the top left
  float fontSize = 0;      // pixels
  float alpha = 1;
  // False for a fighter out of the picture: its tag is not pulled onto the screen's edge.
  bool visible = true;
};

// Font size in pixels for a screen of `screen` pixels.
float NameTagFontSize(const NameTagStyle& style, glm::vec2 screen);

// `anchor` is the tag's anchor as a screen point (pixels from the bottom left, depth in z),
// drawn when it is on the screen or just past an edge (over a fighter at the edge of the view);
// `tagSize` the tag's drawn size in pixels; `nearestDepth` the depth of the nearest tag drawn.
NameTagPlacement PlaceNameTag(const NameTagStyle& style, glm::vec2 screen, const glm::vec3& anchor, glm::vec2 tagSize,
                              float nearestDepth);

// A tag's box on the screen, in pixels from the top left.
struct NameTagBox {
  glm::vec2 centre{0.0f};
  glm::vec2 size{0.0f};
};

// `boxes` nearest first: each is lifted just clear above the nearer ones it would cover (in a
// crowd one name must not hide another), unless that takes it above the top inset: then it stays
// where it was and is drawn under them. The nearest keeps its place.
void SeparateNameTags(const NameTagStyle& style, glm::vec2 screen, std::span<NameTagBox> boxes);

}  // namespace engine
