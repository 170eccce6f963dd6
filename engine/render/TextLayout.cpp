/*
 * Lays out styled text as glyphs with pen positions, wrapping it at a maximum width. LayoutText
 * flattens the runs into one list of characters, splits it into words and feeds them to a
 * LineBuilder, which tracks the pen and writes glyphs and line widths to the result.
 * LayoutTextInBox then shifts the glyphs to align them, and FitFontSize repeats the layout at
 * smaller sizes until the text fits without a cut word or an orphan.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"

namespace engine {
namespace {

struct Char {
  uint32_t codepoint;
  size_t run;
  size_t source;
};

// One flat list lets words and kerning run across the borders of runs. Each source index counts
// spaces and line breaks too, so the glyphs' indices can have gaps.
std::vector<Char> Flatten(const std::vector<UiTextRun>& runs) {
  std::vector<Char> chars;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (uint32_t c : DecodeUtf8(runs[r].text)) chars.push_back({c, r, chars.size()});
  }
  return chars;
}

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// Builds one line at a time; the number of widths already stored is the index of the current line.
// It keeps references to the runs, options and output, which must outlive it.
class LineBuilder {
 public:
  LineBuilder(const std::vector<UiTextRun>& runs, const TextLayoutOptions& options, TextLayout& out)
      : _runs(runs), _options(options), _out(out) {}

  float Advance(const Char& c) {
    const Font& font = Font::Get(_runs[c.run].bold);
    float advance = font.Advance(c.codepoint, _options.fontSize);
    if (_previous) advance += font.Kerning(_previous, c.codepoint, _options.fontSize);
    return advance;
  }
  // Measures without placing: kerning needs the previous character, so that is moved along and
  // then put back.
  float WordWidth(const std::vector<Char>& chars, size_t from, size_t to) {
    const uint32_t saved = _previous;
    float width = 0;
    for (size_t i = from; i < to; ++i) {
      width += Advance(chars[i]);
      _previous = chars[i].codepoint;
    }
    _previous = saved;
    return width;
  }
  void Place(const Char& c) {
    const float advance = Advance(c);
    const float kern = advance - Font::Get(_runs[c.run].bold).Advance(c.codepoint, _options.fontSize);
    // Spaces move the pen but leave no glyph and do not count as ink, so a trailing space does not
    // widen the line or shift its alignment.
    if (!IsSpace(c.codepoint)) {
      _out.glyphs.push_back({c.codepoint,
                             _runs[c.run].bold,
                             _runs[c.run].color,
                             {_x + kern, Baseline()},
                             static_cast<int>(_out.lineWidths.size()),
                             c.source});
      _inkWidth = _x + advance;
    }
    _x += advance;
    _previous = c.codepoint;
  }
  void Break(bool wrapped = false) {
    // The current line is not stored yet, so the line that the wrap begins has the next index.
    if (wrapped) _wrappedLines.push_back(static_cast<int>(_out.lineWidths.size()) + 1);
    _out.lineWidths.push_back(_inkWidth);
    _x = _inkWidth = 0;
    // No kerning carries over from the end of one line to the start of the next.
    _previous = 0;
    _wrapped = wrapped;
  }
  float X() const { return _x; }
  const std::vector<int>& WrappedLines() const { return _wrappedLines; }  // lines that a wrap began
  bool LineEmpty() const { return _inkWidth == 0; }
  // Spaces that a wrap carried to the start of the next line vanish.
  bool SkipsSpace() const { return _wrapped && _x == 0; }

 private:
  float Baseline() const {
    const float ascent = Font::Regular().Ascent(_options.fontSize);
    return ascent + static_cast<float>(_out.lineWidths.size()) * _out.lineHeight;
  }

  const std::vector<UiTextRun>& _runs;
  const TextLayoutOptions& _options;
  TextLayout& _out;
  float _x = 0;
  float _inkWidth = 0;
  uint32_t _previous = 0;
  bool _wrapped = false;
  std::vector<int> _wrappedLines;
};

// Looks for a wrapped line that holds a single wide character. Lines begun by a line break in the
// text are not checked, since there the text itself asks for the break.
bool HasOrphan(const TextLayout& layout, const std::vector<int>& wrappedLines) {
  for (int line : wrappedLines) {
    int count = 0;
    uint32_t only = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (glyph.line != line) continue;
      ++count;
      only = glyph.codepoint;
    }
    if (count == 1 && IsWideCharacter(only)) return true;
  }
  return false;
}

}  // namespace

TextLayout LayoutText(const std::vector<UiTextRun>& runs, const TextLayoutOptions& options) {
  TextLayout out;
  out.fontSize = options.fontSize;
  out.lineHeight = Font::Regular().LineHeight(options.fontSize) * options.lineSpacing;
  const std::vector<Char> chars = Flatten(runs);
  const bool wrap = options.maxWidth > 0;
  LineBuilder line(runs, options, out);
  size_t i = 0;
  while (i < chars.size()) {
    const Char& c = chars[i];
    if (c.codepoint == '\n') {
      line.Break();
      ++i;
      continue;
    }
    if (IsSpace(c.codepoint)) {
      if (!line.SkipsSpace()) line.Place(c);
      ++i;
      continue;
    }
    // A word ends at a space, a line break, or where a line may break inside unspaced text.
    size_t end = i + 1;
    while (end < chars.size() && !IsSpace(chars[end].codepoint) && chars[end].codepoint != '\n' &&
           !BreakAllowedBetween(chars[end - 1].codepoint, chars[end].codepoint)) {
      ++end;
    }
    // With a limit of 100, the pen at 80 and a word 30 wide, the word moves to the next line. On a
    // line without ink it stays, as a wrap would only leave a blank line.
    if (wrap && !line.LineEmpty() && line.X() + line.WordWidth(chars, i, end) > options.maxWidth) line.Break(true);
    for (; i < end; ++i) {
      // A word longer than the line is cut where it overflows.
      if (wrap && !line.LineEmpty() && line.X() + line.WordWidth(chars, i, i + 1) > options.maxWidth) {
        line.Break(true);
        out.wordCut = true;
      }
      line.Place(chars[i]);
    }
  }
  // Closes the last line, and gives empty text one line of width 0, so the search for the widest
  // always has an element.
  line.Break();
  out.orphan = HasOrphan(out, line.WrappedLines());
  const float widest = *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
  const float descent = Font::Regular().Descent(options.fontSize);
  const float ascent = Font::Regular().Ascent(options.fontSize);
  // The last line adds only ascent and descent: three lines measure two line heights plus those.
  out.size = {widest, static_cast<float>(out.LineCount() - 1) * out.lineHeight + ascent + descent};
  return out;
}

TextLayout LayoutTextInBox(const std::vector<UiTextRun>& runs, float fontSize, glm::vec2 boxSize, UiTextAlign align, bool wrap) {
  TextLayout layout = LayoutText(runs, {fontSize, wrap ? boxSize.x : 0.0f, 1.0f});
  const glm::vec2 factors = AlignFraction(align);
  const float top = (boxSize.y - layout.size.y) * factors.y;
  for (PlacedGlyph& glyph : layout.glyphs) {
    const float left = (boxSize.x - layout.lineWidths[static_cast<size_t>(glyph.line)]) * factors.x;
    glyph.pen += glm::vec2(left, top);
  }
  return layout;
}

float FitFontSize(const std::vector<UiTextRun>& runs, float fontSize, glm::vec2 boxSize, bool wrap, float minSize) {
  float size = fontSize;
  while (size > minSize) {
    const TextLayout layout = LayoutText(runs, {size, wrap ? boxSize.x : 0.0f, 1.0f});
    // A word cut in two reads as two words: shrink on until whole words fit.
    if (!layout.wordCut && !layout.orphan && layout.size.x <= boxSize.x + 0.5f && layout.size.y <= boxSize.y + 0.5f) return size;
    // From 20 the next try is 18.95. The fixed part keeps the steps from getting tiny at small
    // sizes, and the lower bound makes the loop end exactly at minSize.
    size = std::max(minSize, size * 0.96f - 0.25f);
  }
  // Returned without a layout, so the text may still overflow the box at this size.
  return minSize;
}

}  // namespace engine
