#pragma once
// One slot of a shop's grid: the item's icon (owned or locked), the highlight behind it, and the
// button that tells the shop which item was tapped. An empty slot (id -1) shows nothing and
// answers no tap.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"

namespace game {

class ShopItem final : public engine::Component {
 public:
  using SelectAction = std::function<void(int32_t id)>;

  void SetParts(engine::Button* selectButton, engine::GameObject* selectedBackImage, engine::Image* iconImage);

  // Either sprite empty hides the icon; otherwise it shows the lock sprite when `isLock`.
  void Init(int32_t id, std::string unlockSprite, std::string lockSprite, bool isLock, SelectAction selectItemAction);
  void Select(bool isSelect);
  // The item became owned: the icon turns to the unlock sprite.
  void Unlock();

  int32_t Id() const { return _id; }
  bool IsSelected() const;
  // The sprite the icon shows now; empty while the icon is hidden.
  std::string IconSprite() const;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::GameObject> _selectedBackImage;
  engine::Ref<engine::Image> _iconImage;
  std::string _unlockSprite;
  std::string _lockSprite;
  int32_t _id = -1;
  SelectAction _selectItemAction;
};

}  // namespace game
