/*
 * Offers the wheel's prize a second time in exchange for a rewarded video. Init stores the amount,
 * OnShow hides the decline button and starts its delay, and then either Yes or No leads to Close.
 * The payment happens only in the video's callback, which checks that the offer is still on
 * screen.
 */
#include "game/ui/screens/ScreenDoubleReward.h"

#include <string>

#include "game/progression/DataManager.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/screens/ScreenRoulette.h"
#include "game/ui/widgets/RewardedVideoRequest.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenDoubleReward::Init(int32_t currentReward) {
  _currentReward = currentReward;
  if (engine::Text* text = _rewardText.Get()) text->SetText(std::to_string(currentReward));
}

void ScreenDoubleReward::Awake() {
  BindButton(_yesButton.Get(), [this] { Yes(); });
  BindButton(_noButton.Get(), [this] { No(); });
}

void ScreenDoubleReward::OnShow() {
  SetShown(_noButton, false);
  // A delay left from an earlier showing would reveal the decline button too soon in this one.
  StopRoutine(_noButtonLater);
  _noButtonLater = StartRoutine(ShowNoButtonLater());
}

engine::Routine ScreenDoubleReward::ShowNoButtonLater() {
  co_await engine::SecondsRealtime(NoButtonDelay);
  SetShown(_noButton, true);
}

void ScreenDoubleReward::Yes() {
  PlayUiSound(_clickSound);
  engine::Ref<ScreenDoubleReward> self(this);
  RequestRewardedVideo([self] {
    ScreenDoubleReward* screen = self.Get();
    // A video that ends after the offer was answered pays nothing.
    if (!screen || !screen->IsShowed()) return;
    PlayUiSound(screen->_doubleRewardSound);
    // Unlike the daily-quest payout, this prize is reported as earned money and so counts towards
    // the GetMoney quests.
    DailyQuestManager::ReportQuest(DailyQuestType::GetMoney, screen->_currentReward);
    DataManager::Instance().AddMoney(screen->_currentReward);
    screen->Close();
  });
}

void ScreenDoubleReward::No() {
  PlayUiSound(_clickSound);
  Close();
}

// The wheel is hidden here as well, so both answers leave through this one method.
void ScreenDoubleReward::Close() {
  GUIController& gui = GUIController::Instance();
  gui.HideScreen(this);
  gui.HideScreen<ScreenRoulette>();
}

}  // namespace game
