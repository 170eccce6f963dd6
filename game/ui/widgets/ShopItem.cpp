/*
 * Connects one shop slot's button, icon and highlight. SetParts must precede Awake, which wires
 * the button once; the handler reads the id and action at the tap, so Init can fill or refill the
 * slot afterwards without subscribing again.
 */
#include "game/ui/widgets/ShopItem.h"

#include "engine/scene/GameObject.h"

namespace game {

void ShopItem::SetParts(engine::Button* selectButton, engine::GameObject* selectedBackImage, engine::Image* iconImage) {
  _selectButton = selectButton;
  _selectedBackImage = selectedBackImage;
  _iconImage = iconImage;
}

void ShopItem::Awake() {
  engine::Button* button = _selectButton.Get();
  if (!button) return;
  button->OnClick.Clear();
  button->OnClick.Subscribe([this] {
    if (_selectItemAction) _selectItemAction(_id);
  });
}

void ShopItem::Init(int32_t id, std::string unlockSprite, std::string lockSprite, bool isLock, SelectAction selectItemAction) {
  _id = id;
  _unlockSprite = std::move(unlockSprite);
  _lockSprite = std::move(lockSprite);
  _selectItemAction = std::move(selectItemAction);
  engine::Image* icon = _iconImage.Get();
  // The id and action are already stored here, so a slot without an icon still answers taps.
  if (!icon) return;
  // Both sprites are required, even though only one is shown now.
  const bool hasSprites = !_unlockSprite.empty() && !_lockSprite.empty();
  icon->GetGameObject().SetActive(hasSprites);
  if (hasSprites) icon->SetSprite(isLock ? _lockSprite : _unlockSprite);
}

void ShopItem::Select(bool isSelect) {
  if (engine::GameObject* back = _selectedBackImage.Get()) back->SetActive(isSelect);
}

void ShopItem::Unlock() {
  // Changes the sprite but not the visibility: an icon that Init hid stays hidden.
  if (engine::Image* icon = _iconImage.Get(); icon && !_unlockSprite.empty()) icon->SetSprite(_unlockSprite);
}

bool ShopItem::IsSelected() const {
  const engine::GameObject* back = _selectedBackImage.Get();
  return back && back->ActiveSelf();
}

std::string ShopItem::IconSprite() const {
  const engine::Image* icon = _iconImage.Get();
  // A hidden icon can still carry a sprite name, so the active flag is checked first.
  return icon && icon->GetGameObject().ActiveSelf() ? icon->SpriteName() : std::string();
}

}  // namespace game
