#pragma once
// What the screen UI hands to a renderer each frame: flat drawing commands in drawing order
// (back to front), in window pixels with the origin at the top left. The UI module fills it
// from the canvases; the GL renderer draws it; headless runs ignore it.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

struct UiRect {
  glm::vec2 min{0.0f};  // top left, window pixels
  glm::vec2 max{0.0f};  // bottom right, window pixels
  glm::vec2 Size() const { return max - min; }
};

enum class UiShape { Rect, RoundedRect, Circle, Sprite };
enum class UiFillMethod { None, Horizontal, Vertical, Radial360 };

struct UiQuadCommand {
  UiRect rect;
  Color color{1.0f};  // alpha already multiplied by the canvas groups above it
  UiShape shape = UiShape::Rect;
  float cornerRadius = 0.0f;     // window pixels, for RoundedRect
  std::string sprite;            // a named procedural or rendered image, for Sprite
  float rotationDegrees = 0.0f;  // clockwise around the rect's centre
  UiFillMethod fillMethod = UiFillMethod::None;
  float fillAmount = 1.0f;  // 0..1 of the rect shown, for progress bars and timers
};

enum class UiTextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Where an alignment puts a block in the free space: 0 left/top, 0.5 centre, 1 right/bottom.
inline glm::vec2 AlignFraction(UiTextAlign align) {
  const int index = static_cast<int>(align);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

// A piece of text of one look, from the rich-text tags already parsed.
struct UiTextRun {
  std::string text;  // UTF-8
  Color color{1.0f};
  bool bold = false;
};

struct UiTextCommand {
  UiRect rect;  // the label's box; text is wrapped to its width when `wrap`
  std::vector<UiTextRun> runs;
  float fontSize = 36.0f;  // window pixels
  UiTextAlign align = UiTextAlign::MiddleCenter;
  bool wrap = true;
  bool autoShrink = false;  // shrink the font until the text fits the box
  float rotationDegrees = 0.0f;
};

struct UiDrawCommand {
  std::optional<UiQuadCommand> quad;
  std::optional<UiTextCommand> text;
  std::optional<UiRect> clip;  // scissor rect, for masks and scroll views
};

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine
