#pragma once
// The animated coin counter of a screen (the top bar, the fail screen): a plain object the screen
// owns and steps once per frame. It listens to the save data's balance from Init until
// OnDestroy; the screen calls both. The label is not owned and may be absent.

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/SmoothInt64Changer.h"
#include "game/progression/save/IMoneyListener.h"

namespace game {

class MoneyViewer final : public IMoneyListener {
 public:
  // A balance as the coin labels show it: up to three digits as they are; from 1000 the first
  // three digits, truncated, with a suffix for each factor of 1000: K, M, B, T, then two
  // lower-case letters counting from "aa" (10^15 reads 1.00aa, 10^18 reads 1.00ab).
  // Negative values read as 0.
  static std::string FormatMoney(int64_t value);

  engine::Text* MoneyText() const { return _moneyText.Get(); }
  void SetMoneyText(engine::Text* text) { _moneyText = text; }
  // The value the label shows now (it counts toward the balance).
  int64_t ShownMoney() const { return _smoothIntChanger.CurValue(); }

  // Starts at the current balance, writes the label and starts listening.
  void Init();
  // One step toward the balance; rewrites the label when the shown value moved.
  void UpdateMoney();
  // Stops listening (when the save data still exists).
  void OnDestroy();
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;

 private:
  void WriteLabel();

  engine::Ref<engine::Text> _moneyText;
  SmoothInt64Changer _smoothIntChanger;
  bool _listening = false;
};

}  // namespace game
