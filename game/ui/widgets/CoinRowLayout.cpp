/*
 * Centres the icon and the amount as one block and redoes it only when the text changes.
 */
#include "game/ui/widgets/CoinRowLayout.h"

#include "engine/render/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CoinRowLayout::LateUpdate() {
  if (!_icon || !_amount) return;
  if (_done && _amount->GetText() == _laidOut) return;
  _laidOut = _amount->GetText();
  _done = true;
  auto* text = _amount->GetGameObject().GetComponent<engine::RectTransform>();
  // Measured from the text itself, as the label's box is wider or narrower than the number. With
  // icon 40, gap 10 and text 50, the block is 100 wide and left is -50, so the icon's centre is at
  // -30 and the text starts at 0.
  const float textWidth = engine::Font::Regular().Measure(_laidOut, _amount->FontSize());
  const float left = -(_iconSize + _gap + textWidth) * 0.5f;
  _icon->SetAnchoredPosition({left + _iconSize * 0.5f, _icon->AnchoredPosition().y});
  // The label is left-aligned: its box starts right after the icon.
  const float boxWidth = text->SizeDelta().x;
  // Positions are box centres: a 200 wide box starting at 0 is placed at 100.
  text->SetAnchoredPosition({left + _iconSize + _gap + boxWidth * 0.5f, text->AnchoredPosition().y});
}

}  // namespace game
