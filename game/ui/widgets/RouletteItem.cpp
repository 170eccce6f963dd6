/*
 * Keeps the coins in a field, so Start can write the label again from it. The highlight's active
 * flag is itself the selection, so a segment without a highlight never reads as selected.
 */
#include "game/ui/widgets/RouletteItem.h"

#include <string>

namespace game {

void RouletteItem::SetReward(int32_t reward) {
  _reward = reward;
  ShowReward();
}

bool RouletteItem::IsSelected() const {
  engine::GameObject* back = _selectedBack.Get();
  return back && back->ActiveSelf();
}

void RouletteItem::SetSelected(bool selected) {
  if (engine::GameObject* back = _selectedBack.Get()) back->SetActive(selected);
}

void RouletteItem::ShowReward() {
  if (engine::Text* label = _rewardValue.Get()) label->SetText(std::to_string(_reward));
}

}  // namespace game
