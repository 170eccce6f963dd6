#pragma once
// Lays out runs of rich text (colour and weight per run) into lines: word wrapping to a width,
// explicit line breaks, alignment in a box and shrinking to fit. Pure arithmetic on the font's
// metrics, so it works headless; the GL backend turns the glyphs into quads.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

struct PlacedGlyph {
  uint32_t codepoint = 0;
  bool bold = false;
  Color color = Colors::White;
  glm::vec2 pen{0.0f};  // pen position on the baseline, relative to the box's top left (y down)
  int line = 0;
  size_t source = 0;  // which codepoint of the runs' text (spaces and line breaks count too)
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;  // without trailing spaces
  float fontSize = 0;
  float lineHeight = 0;
  glm::vec2 size{0.0f};  // widest line by all lines
  bool wordCut = false;  // a word longer than the width was cut across lines
  // A wrap left one Chinese or Japanese character alone on a line ("広告な" / "し"): legal, but
  // it reads as a word cut in two, so shrinking treats it like one.
  bool orphan = false;
  int LineCount() const { return static_cast<int>(lineWidths.size()); }
};

struct TextLayoutOptions {
  float fontSize = 36;
  float maxWidth = 0;  // wrap at this width when > 0
  float lineSpacing = 1.0f;
};

// Lines placed from the top left with no alignment.
TextLayout LayoutText(const std::vector<UiTextRun>& runs, const TextLayoutOptions& options);
// Laid out inside a box of `boxSize` (wrapping to its width when `wrap`) and aligned there.
TextLayout LayoutTextInBox(const std::vector<UiTextRun>& runs, float fontSize, glm::vec2 boxSize, UiTextAlign align, bool wrap);
// The largest size up to `fontSize` (in steps of about 4%, down to `minSize`) whose layout fits
// the box.
float FitFontSize(const std::vector<UiTextRun>& runs, float fontSize, glm::vec2 boxSize, bool wrap, float minSize = 4);

}  // namespace engine
