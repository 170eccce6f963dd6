#pragma once
// The coin bar over the menu and the round: the player's balance, counting toward each change.

#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/MoneyViewer.h"

namespace game {

class ScreenTop final : public GUIScreen {
 public:
  MoneyViewer& GetMoneyViewer() { return _moneyViewer; }

 protected:
  void Awake() override { _moneyViewer.Init(); }
  void Update() override { _moneyViewer.UpdateMoney(); }
  void OnDestroy() override { _moneyViewer.OnDestroy(); }

 private:
  MoneyViewer _moneyViewer;
};

}  // namespace game
