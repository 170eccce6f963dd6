/*
 * Shows the reward of a won round and binds the button that leads to the next level.
 */
#include "game/ui/ScreenWin.h"

#include <string>

#include "game/core/SwordsGame.h"

namespace game {

void ScreenWin::Awake() {
  BindButton(_nextLevelButton.Get(), [] { SwordsGame::Instance().NextLevel(); });
}

void ScreenWin::Init(int reward) {
  _reward = reward;
  // A reward of 50 reads "+50"; without a label the value is still stored.
  if (engine::Text* text = _addMoneyText.Get()) text->SetText("+" + std::to_string(reward));
}

}  // namespace game
