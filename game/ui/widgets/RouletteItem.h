#pragma once
// One segment of the prize wheel: its coins, the label that shows them and its highlight.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class RouletteItem final : public engine::Component {
 public:
  void SetParts(engine::GameObject* selectedBack, engine::Text* rewardValue) {
    _selectedBack = selectedBack;
    _rewardValue = rewardValue;
  }

  // Stores the coins and shows them in decimal.
  void SetReward(int32_t reward);
  int32_t Reward() const { return _reward; }
  void Select() { SetSelected(true); }
  void Unselect() { SetSelected(false); }
  bool IsSelected() const;

 protected:
  void Start() override { ShowReward(); }

 private:
  void SetSelected(bool selected);
  void ShowReward();

  engine::Ref<engine::GameObject> _selectedBack;
  engine::Ref<engine::Text> _rewardValue;
  int32_t _reward = 0;
};

}  // namespace game
