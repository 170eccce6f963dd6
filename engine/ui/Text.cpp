#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) { _text = std::move(text); }

RichText Text::Parsed(const Color& base) const {
  if (_richText) return ParseRichText(_text, base);
  RichText plain;
  plain.plain = _text;
  if (!_text.empty()) plain.runs.push_back({_text, base, false});
  return plain;
}

std::vector<UiTextRun> Text::Runs() const { return Parsed(DrawnColor(1.0f)).runs; }

std::vector<UiTextLink> Text::Links() const { return Parsed(DrawnColor(1.0f)).links; }

std::string Text::PlainText() const { return Parsed(DrawnColor(1.0f)).plain; }

void Text::Draw(const UiDrawContext& context) const {
  const RectTransform* rect = Rect();
  if (!rect || _text.empty()) return;
  const float alpha = DrawnColor(context.alpha).a;
  if (alpha <= 0.0f) return;
  const WindowPlacement placement = rect->Placement();
  UiTextCommand command;
  command.rect = placement.rect;
  command.runs = Parsed(DrawnColor(context.alpha)).runs;
  command.fontSize = _fontSize * placement.verticalScale;
  command.align = _alignment;
  command.wrap = _wrap;
  command.autoShrink = _autoShrink;
  command.rotationDegrees = placement.rotationDegrees;
  context.Add(std::move(command));
}

}  // namespace engine
