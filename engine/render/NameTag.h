#pragma once
// A label floating above its object (a fighter's name and flag), drawn over the world at one
// size on screen (see NameTagLayout). The flag is a small rectangle of equal bands, stacked or
// side by side, with an optional disc in its middle.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class NameTag : public Component {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const Color& TextColor() const { return _textColor; }
  void SetTextColor(const Color& color) { _textColor = color; }
  // Offset of the label's anchor from the object's position, world units.
  const glm::vec3& Offset() const { return _offset; }
  void SetOffset(const glm::vec3& offset) { _offset = offset; }

  // Bands from top to bottom; empty: no flag.
  const std::vector<Color>& FlagBands() const { return _flagBands; }
  void SetFlagBands(std::vector<Color> bands) { _flagBands = std::move(bands); }
  // Bands side by side, left first, instead of stacked.
  bool FlagVertical() const { return _flagVertical; }
  void SetFlagVertical(bool vertical) { _flagVertical = vertical; }
  // A disc in the flag's middle, `size` its diameter over the flag's height; a clear colour: none.
  const Color& FlagDisc() const { return _flagDisc; }
  float FlagDiscSize() const { return _flagDiscSize; }
  void SetFlagDisc(const Color& color, float size) {
    _flagDisc = color;
    _flagDiscSize = size;
  }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  // Text outline for readability over bright ground.
  const Color& OutlineColor() const { return _outline; }
  void SetOutlineColor(const Color& color) { _outline = color; }

  glm::vec3 AnchorPosition() const;

 private:
  std::string _text;
  Color _textColor = Colors::White;
  Color _outline{0, 0, 0, 0.75f};
  glm::vec3 _offset{0, 2.4f, 0};
  std::vector<Color> _flagBands;
  bool _flagVertical = false;
  Color _flagDisc = Colors::Clear;
  float _flagDiscSize = 0.6f;
  bool _bold = true;
};

}  // namespace engine
