/*
 * Shows the saved balance as a short label that catches up in steps. A balance change only sets
 * the changer's target; later UpdateMoney calls advance the shown value and rewrite the text. Init
 * has to run before either.
 */
#include "game/ui/widgets/MoneyViewer.h"

#include "game/progression/DataManager.h"

namespace game {

namespace {

constexpr const char* NamedSuffixes[] = {"", "K", "M", "B", "T"};
constexpr int NamedSuffixCount = 5;

// The suffix of the group-th factor of 1000; past "T" two letters from "aa".
std::string Suffix(int group) {
  if (group < NamedSuffixCount) return NamedSuffixes[group];
  const int code = group - NamedSuffixCount;
  // Group 5 gives "aa" and group 6 "ab"; an int64_t has at most 19 digits, so no higher group
  // occurs.
  return {static_cast<char>('a' + code / 26), static_cast<char>('a' + code % 26)};
}

}  // namespace

std::string MoneyViewer::FormatMoney(int64_t value) {
  if (value < 0) value = 0;
  const std::string digits = std::to_string(value);
  const int count = static_cast<int>(digits.size());
  if (count < 4) return digits;
  // Digits before the point, 1 to 3: 12345 has five digits, so two stay in front and it reads
  // "12.3K". 999999 is cut to "999K", not rounded up.
  const int integerDigits = (count - 1) % 3 + 1;
  std::string text = digits.substr(0, static_cast<size_t>(integerDigits));
  if (integerDigits < 3) {
    text += '.';
    text.append(digits, static_cast<size_t>(integerDigits), static_cast<size_t>(3 - integerDigits));
  }
  return text + Suffix((count - 1) / 3);
}

void MoneyViewer::Init() {
  DataManager& data = DataManager::Instance();
  _smoothIntChanger.Init(data.Money());
  WriteLabel();
  data.AddMoneyListener(this);
  _listening = true;
}

void MoneyViewer::UpdateMoney() {
  if (_smoothIntChanger.UpdateValue()) WriteLabel();
}

void MoneyViewer::OnDestroy() {
  if (!_listening) return;
  _listening = false;
  if (DataManager::IsAwake()) DataManager::Instance().RemoveMoneyListener(this);
}

void MoneyViewer::OnMoneyChange(int64_t newMoney, int64_t) { _smoothIntChanger.SetNewValue(newMoney); }

void MoneyViewer::WriteLabel() {
  if (engine::Text* label = _moneyText.Get()) label->SetText(FormatMoney(_smoothIntChanger.CurValue()));
}

}  // namespace game
