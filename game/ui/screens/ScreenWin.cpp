/*
 * Runs the won round's screen from its staged entrance to the payout. Awake binds the buttons and
 * hides what will be animated, Init fills in the amounts, and OnShow advances the save and starts
 * the appear sequence. Both buttons end in Pay, where the _paid flag lets a single payout through
 * before the flow moves to the next level.
 */
#include "game/ui/screens/ScreenWin.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/services/analytics/LevelAnalytics.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UiSound.h"
#include "game/ui/widgets/ButtonGroupFade.h"
#include "game/ui/widgets/RewardedVideoRequest.h"

namespace game {

// Must come before Awake, which binds the buttons and hides the groups through these references.
void ScreenWin::SetParts(const Parts& parts) {
  _addMoneyText = parts.addMoneyText;
  _addBonusMoneyText = parts.addBonusMoneyText;
  _titleMoneyText = parts.titleMoneyText;
  _nextLevelButton = parts.nextLevelButton;
  _addMoneyButton = parts.addMoneyButton;
  _buttonBonusCanvasGroup = parts.buttonBonusCanvasGroup;
  _buttonCanvasGroup = parts.buttonCanvasGroup;
  _titleAppearObject = parts.titleAppearObject;
  _decorAppearObject = parts.decorAppearObject;
}

void ScreenWin::Awake() {
  BindButton(_nextLevelButton.Get(), [this] { NextLevel(); });
  BindButton(_addMoneyButton.Get(), [this] { Multiply(); });
  HideButtonGroup(_buttonBonusCanvasGroup.Get());
  HideButtonGroup(_buttonCanvasGroup.Get());
  // Alpha is left alone because the plain Appear() used below only slides; an element hidden with
  // alpha 0 would stay invisible.
  if (AppearObject* title = _titleAppearObject.Get()) title->HideForce(false);
  if (AppearObject* decor = _decorAppearObject.Get()) decor->HideForce(false);
}

void ScreenWin::Init(int reward) {
  _reward = reward;
  if (engine::Text* text = _addMoneyText.Get()) text->SetText(std::to_string(reward));
  // With the default multiplier of 3, a reward of 50 shows 150 here, the same product Multiply
  // pays.
  if (engine::Text* text = _addBonusMoneyText.Get()) text->SetText(std::to_string(reward * _countMulti));
  if (engine::Text* text = _titleMoneyText.Get()) {
    text->SetText(FormatText(DLocalizationManager::Instance().GetLocalText(_keyBonusText), std::to_string(_countMulti)));
  }
}

void ScreenWin::OnShow() {
  DataManager::Instance().LevelUp();
  // Stops a sequence left from an earlier show, so two never drive the same elements.
  StopRoutine(_appear);
  _appear = StartRoutine(AppearSequence());
  PlayUiSound(_showClickAudioClip);
  if (LevelAnalytics::IsAwake()) LevelAnalytics::Instance().SendLogLevel(DataManager::Instance().LastLevel());
}

engine::Routine ScreenWin::AppearSequence() {
  co_await engine::NextFrame();
  if (AppearObject* title = _titleAppearObject.Get()) title->Appear();
  co_await engine::Seconds(DecorDelay);
  if (AppearObject* decor = _decorAppearObject.Get()) decor->Appear();
  co_await engine::Seconds(ButtonsDelay);
  // With ads disabled the bonus group stays hidden and the next button starts to fade in about
  // 0.75 s after the start (0.25 + 0.5). Otherwise the bonus comes in then and the next button 2 s
  // later, at about 2.75 s.
  if (!GameManager::Instance().RuntimeConfig().DisableAds) {
    FadeInButtonGroup(_buttonBonusCanvasGroup.Get(), ButtonFadeSeconds);
    co_await engine::Seconds(NextAfterBonusDelay);
  }
  FadeInButtonGroup(_buttonCanvasGroup.Get(), ButtonFadeSeconds);
}

void ScreenWin::NextLevel() {
  PlayUiSound(_buttonClickAudioClip);
  Pay(_reward);
}

void ScreenWin::Multiply() {
  PlayUiSound(_buttonClickAudioClip);
  if (_paid) return;
  // The video's callback may arrive after the screen is gone, so it holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<ScreenWin> self(this);
  RequestRewardedVideo([self] {
    if (ScreenWin* screen = self.Get()) screen->Pay(screen->_reward * screen->_countMulti);
  });
}

void ScreenWin::Pay(int amount) {
  // Checked here as well as in Multiply, since the plain reward may be taken while a video request
  // is still pending. The flag is set before the money is added and is not cleared again in this
  // class.
  if (_paid) return;
  _paid = true;
  DataManager::Instance().AddMoney(amount);
  DailyQuestManager::ReportQuest(DailyQuestType::GetMoney, amount);
  if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->NextLevel();
}

}  // namespace game
