/*
 * Turns a label's string into coloured runs, hands them to the renderer as one text command, and
 * finds links under a point. Parsing happens afresh on each query or draw, with the drawn colour
 * as the base. LinkAt repeats the layout on its own from the same placement, font size and wrap
 * settings that Draw puts in the command, so the two have to change together.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) { _text = std::move(text); }

RichText Text::Parsed(const Color& base) const {
  if (_richText) return ParseRichText(_text, base);
  RichText plain;
  plain.plain = _text;
  // Empty text yields no run at all rather than an empty one.
  if (!_text.empty()) plain.runs.push_back({_text, base, false});
  return plain;
}

std::vector<UiTextRun> Text::Runs() const { return Parsed(DrawnColor(1.0f)).runs; }

std::vector<UiTextLink> Text::Links() const { return Parsed(DrawnColor(1.0f)).links; }

std::string Text::PlainText() const { return Parsed(DrawnColor(1.0f)).plain; }

std::string Text::LinkAt(glm::vec2 windowPoint) const {
  const RectTransform* rect = Rect();
  if (!rect || _text.empty()) return {};
  const RichText parsed = Parsed(DrawnColor(1.0f));
  if (parsed.links.empty()) return {};
  const WindowPlacement placement = rect->Placement();
  const glm::vec2 box = placement.rect.Size();
  const float requested = _fontSize * placement.verticalScale;
  const float size = _autoShrink ? FitFontSize(parsed.runs, requested, box, _wrap) : requested;
  const TextLayout layout = LayoutTextInBox(parsed.runs, size, box, _alignment, _wrap);

  // Byte offsets of the plain text's codepoints: links are kept in bytes, glyphs in codepoints.
  std::vector<size_t> offsets;
  for (size_t byte = 0; byte < parsed.plain.size(); ++byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. For "éa" the bytes are 0, 1
    // and 2 and the offsets become {0, 2}, so codepoint 1 maps to byte 2.
    if ((static_cast<unsigned char>(parsed.plain[byte]) & 0xC0) != 0x80) offsets.push_back(byte);
  }
  // Only the box's top left is subtracted and no rotation is undone.
  const glm::vec2 local = windowPoint - placement.rect.min;
  const float ascent = Font::Regular().Ascent(size);
  const float descent = Font::Regular().Descent(size);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const float advance = Font::Get(glyph.bold).Advance(glyph.codepoint, size);
    // The pen sits on the baseline and y grows downwards, so the glyph's cell reaches up by the
    // ascent and down by the descent.
    const bool inside = local.x >= glyph.pen.x && local.x < glyph.pen.x + advance && local.y >= glyph.pen.y - ascent &&
                        local.y < glyph.pen.y + descent;
    if (!inside || glyph.source >= offsets.size()) continue;
    const size_t byte = offsets[glyph.source];
    for (const UiTextLink& link : parsed.links) {
      if (byte >= link.begin && byte < link.end) return link.id;
    }
    // The first glyph under the point decides, even when it belongs to no link.
    return {};
  }
  return {};
}

void Text::Draw(const UiDrawContext& context) const {
  const RectTransform* rect = Rect();
  if (!rect || _text.empty()) return;
  const float alpha = DrawnColor(context.alpha).a;
  if (alpha <= 0.0f) return;
  const WindowPlacement placement = rect->Placement();
  UiTextCommand command;
  command.rect = placement.rect;
  // Group alpha goes in through the base colour, from which the parser passes it on to tagged
  // colours.
  command.runs = Parsed(DrawnColor(context.alpha)).runs;
  command.fontSize = _fontSize * placement.verticalScale;
  command.align = _alignment;
  command.wrap = _wrap;
  command.autoShrink = _autoShrink;
  command.rotationDegrees = placement.rotationDegrees;
  context.Add(std::move(command));
}

}  // namespace engine
