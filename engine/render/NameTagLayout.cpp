/*
 * Places name tags in two steps. PlaceNameTag turns one anchor into a clamped centre, a font size
 * and a fade, flipping y from bottom-up to top-down; SeparateNameTags then works on boxes in that
 * flipped space and moves them upwards only, where they overlap nearer ones.
 */
#include "engine/render/NameTagLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

float NameTagFontSize(const NameTagStyle& style, glm::vec2 screen) { return style.textHeight * screen.y; }

NameTagPlacement PlaceNameTag(const NameTagStyle& style, glm::vec2 screen, const glm::vec3& anchor, glm::vec2 tagSize,
                              float nearestDepth) {
  NameTagPlacement placement;
  placement.fontSize = NameTagFontSize(style, screen);
  const glm::vec2 half = tagSize * 0.5f;
  // The anchor floats above the head: a fighter at the top edge may have it well above.
  const float fromTop = screen.y - anchor.y;
  // A tag 40 pixels high stays visible with its anchor up to 120 pixels above the screen, but only
  // 20 below it.
  placement.visible = anchor.x >= -half.x && anchor.x <= screen.x + half.x && fromTop >= -3 * tagSize.y &&
                      fromTop <= screen.y + half.y;
  const float top = style.topInset * screen.y + half.y;
  // The max keeps the upper limit from falling below the lower one, which std::clamp requires; a
  // tag too tall for the free band sits at its top.
  const float bottom = std::max(top, screen.y * (1.0f - style.bottomInset) - half.y);
  const float left = style.sideMargin * screen.x + half.x;
  const float right = std::max(left, screen.x * (1.0f - style.sideMargin) - half.x);
  placement.centre = {std::clamp(anchor.x, left, right), std::clamp(screen.y - anchor.y, top, bottom)};
  const float behind = anchor.z - nearestDepth;
  // The floor avoids dividing by zero when both fade distances are equal.
  const float span = std::max(1e-3f, style.fadeEnd - style.fadeStart);
  const float t = std::clamp((behind - style.fadeStart) / span, 0.0f, 1.0f);
  // With the default style, a tag 11 units behind the nearest has t = 0.5 and alpha 0.725.
  placement.alpha = 1.0f + (style.farAlpha - 1.0f) * t;
  return placement;
}

namespace {

// Strict comparisons: boxes that merely touch do not cover each other.
bool Covers(const NameTagBox& a, const NameTagBox& b) {
  const glm::vec2 reach = (a.size + b.size) * 0.5f;
  return std::abs(a.centre.x - b.centre.x) < reach.x && std::abs(a.centre.y - b.centre.y) < reach.y;
}

}  // namespace

void SeparateNameTags(const NameTagStyle& style, glm::vec2 screen, std::span<NameTagBox> boxes) {
  const float top = style.topInset * screen.y;
  // Boxes before i already have their final places, so each box is tested against where the nearer
  // ones ended up.
  for (size_t i = 1; i < boxes.size(); ++i) {
    const std::span<const NameTagBox> nearer = boxes.first(i);
    NameTagBox lifted = boxes[i];
    // Each lift clears one nearer tag and may land on another: at most one lift for each.
    for (size_t lifts = 0; lifts <= i; ++lifts) {
      const auto blocker = std::find_if(nearer.begin(), nearer.end(), [&](const NameTagBox& b) { return Covers(lifted, b); });
      if (blocker == nearer.end()) {
        boxes[i] = lifted;
        break;
      }
      const float gap = lifted.size.y * 0.1f;
      // Smaller y is higher. Two boxes 20 high with the blocker centred at 100 put this one at 100
      // - 20 - 2 = 78.
      lifted.centre.y = blocker->centre.y - (blocker->size.y + lifted.size.y) * 0.5f - gap;
      // Only the local copy has moved, so leaving here keeps the box's original place.
      if (lifted.centre.y - lifted.size.y * 0.5f < top) break;
    }
  }
}

}  // namespace engine
