#pragma once
// The won round: shows the level's reward and leads to the next level.

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenWin final : public GUIScreen {
 public:
  void Init(int reward);
  int Reward() const { return _reward; }

  void SetNextLevelButton(engine::Button* button) { _nextLevelButton = button; }
  void SetAddMoneyText(engine::Text* text) { _addMoneyText = text; }

 protected:
  void Awake() override;

 private:
  int _reward = 0;
  engine::Ref<engine::Button> _nextLevelButton;
  engine::Ref<engine::Text> _addMoneyText;
};

}  // namespace game
