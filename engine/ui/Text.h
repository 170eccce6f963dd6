#pragma once
// A text label: UTF-8 text with optional rich-text tags (see RichText.h), drawn by the renderer
// inside the label's rect. Sizes are canvas units.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  UiTextAlign Alignment() const { return _alignment; }
  void SetAlignment(UiTextAlign alignment) { _alignment = alignment; }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  // Shrink the font until the text fits the rect.
  bool AutoShrink() const { return _autoShrink; }
  void SetAutoShrink(bool shrink) { _autoShrink = shrink; }
  // With rich text off, tags are shown as they are written.
  bool RichTextEnabled() const { return _richText; }
  void SetRichText(bool enabled) { _richText = enabled; }

  // The text in runs of one look, in the label's colour (without canvas group alpha).
  std::vector<UiTextRun> Runs() const;
  std::vector<UiTextLink> Links() const;
  std::string PlainText() const;
  // The id of the link drawn under a window point (laid out as the renderer lays it out), or
  // empty when the point is on no link. Unrotated labels only.
  std::string LinkAt(glm::vec2 windowPoint) const;

  void Draw(const UiDrawContext& context) const override;

 private:
  RichText Parsed(const Color& base) const;

  std::string _text;
  float _fontSize = 36.0f;
  UiTextAlign _alignment = UiTextAlign::MiddleCenter;
  bool _wrap = true;
  bool _autoShrink = false;
  bool _richText = true;
};

}  // namespace engine
