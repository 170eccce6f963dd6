/*
 * Plays the prize wheel as a coroutine: Spin has the controller draw the prize, hops a highlight
 * for show, then passes the result to Finish, which pays it and sets up the next choice. The
 * counter i separates the first spin, which offers a video for another, from the later one, which
 * leads straight to the double-reward offer. A segment's active flag is shared state: an inactive
 * one is left out of both the draw and the hops. OnShow resets all of this, and OnHide stops
 * whatever still runs.
 */
#include "game/ui/screens/ScreenRoulette.h"

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/LevelServices.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/RouletteController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/screens/ScreenDoubleReward.h"
#include "game/ui/widgets/RewardedVideoRequest.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

// Looked up at each use instead of being stored; callers handle a null result.
RouletteController* Wheel() { return LevelServices::Find<RouletteController>(); }

}  // namespace

void ScreenRoulette::SetParts(const Parts& parts) {
  _backRotateTransform = parts.backRotateTransform;
  _rouletteItems.assign(parts.rouletteItems.begin(), parts.rouletteItems.end());
  _moreGiftsButton = parts.moreGiftsButton;
  _noButton = parts.noButton;
}

void ScreenRoulette::Start() {
  _rulSound = -1;
  RouletteController* wheel = Wheel();
  const game::RouletteConfig* config = wheel ? wheel->RouletteConfig() : nullptr;
  if (!config) return;
  // Stops at the shorter of the two lists, so surplus rewards are ignored and surplus segments
  // keep the reward they had.
  for (size_t k = 0; k < config->Rewards.size() && k < _rouletteItems.size(); ++k) {
    if (RouletteItem* item = _rouletteItems[k].Get()) item->SetReward(config->Rewards[k].Reward);
  }
}

void ScreenRoulette::Update() {
  engine::RectTransform* back = _backRotateTransform.Get();
  if (!back) return;
  // The remainder keeps the angle below a full turn: 359.5 plus a step of 1 becomes 0.5. The step
  // is per call, so the turning speed follows the frame rate.
  _angle = std::fmod(_angle + _speedRotate, 360.0f);
  back->GetTransform().SetLocalEulerAngles({0, 0, _angle});
}

// Every opening starts clean: all segments back and the first spin's offers again.
void ScreenRoulette::OnShow() {
  for (const auto& ref : _rouletteItems) {
    if (RouletteItem* item = ref.Get()) {
      item->Unselect();
      item->GetGameObject().SetActive(true);
    }
  }
  i = 0;
  _moreGifts = false;
  // Clears a pending reveal of the decline button, which would otherwise appear in the middle of
  // the new spin.
  CancelInvoke(ShowNoButtonName);
  StopRoutine(_spin);
  _spin = StartRoutine(Spin());
}

// A routine stopped in mid-spin never reaches Finish, so the looping sound has to be silenced
// here. The pending reveal of the decline button is dropped for the same reason.
void ScreenRoulette::OnHide() {
  StopRoutine(_spin);
  StopLoop();
  CancelInvoke(ShowNoButtonName);
  if (RouletteController* wheel = Wheel()) wheel->OnRouletteSuccess();
}

void ScreenRoulette::ShowNoButton() { SetShown(_noButton, true); }

// Setting _moreGifts changes what the decline button does after this spin: it closes the wheel
// instead of making the double-reward offer. The delayed reveal left by the first spin is
// cancelled, since it could show that button while the highlight is moving.
void ScreenRoulette::MoreGifts() {
  _moreGifts = true;
  StopRoutine(_spin);
  _spin = StartRoutine(Spin());
  CancelInvoke(ShowNoButtonName);
}

std::vector<int32_t> ScreenRoulette::ActiveIndexes() const {
  std::vector<int32_t> indexes;
  for (size_t k = 0; k < _rouletteItems.size(); ++k) {
    RouletteItem* item = _rouletteItems[k].Get();
    if (item && item->GetGameObject().ActiveSelf()) indexes.push_back(static_cast<int32_t>(k));
  }
  return indexes;
}

// The highlight only visits segments that are shown, so every hop can be seen.
int ScreenRoulette::NextHop(int current) const {
  std::vector<int32_t> choices = ActiveIndexes();
  // With segments 0, 1 and 3 active and the highlight on 1, the choice is between 0 and 3. If the
  // current one is the only segment left, nothing remains and the highlight stays put.
  std::erase(choices, current);
  if (choices.empty()) return current;
  return choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
}

void ScreenRoulette::UnselectAll() {
  for (const auto& ref : _rouletteItems) {
    if (RouletteItem* item = ref.Get()) item->Unselect();
  }
}

engine::Routine ScreenRoulette::Spin() {
  SetShown(_noButton, false);
  SetShown(_moreGiftsButton, false);
  UnselectAll();
  if (!_rouletteItems.empty()) {
    if (RouletteItem* first = _rouletteItems[0].Get()) first->Select();
  }
  RouletteController* wheel = Wheel();
  // The prize is settled before the highlight moves; the hops are random and do not influence it.
  // An index of -1 stands for no controller and later pays nothing.
  const int prize = wheel ? wheel->GenerateIdUnlock(ActiveIndexes()) : -1;
  int position = 0;
  co_await engine::SecondsRealtime(StepSeconds);
  if (_rouletteLoop) _rulSound = PlayUiLoop(_rouletteLoop);
  co_await engine::SecondsRealtime(StepSeconds);
  for (int step = 1;; ++step) {
    position = NextHop(position);
    UnselectAll();
    if (RouletteItem* item = _rouletteItems[static_cast<size_t>(position)].Get()) item->Select();
    // Leaves before waiting again after the tenth hop. Two waits precede the first hop and nine
    // separate the ten, so Finish runs after 11 x 0.3 = 3.3 seconds of real time.
    if (step >= StepLimit) break;
    co_await engine::SecondsRealtime(StepSeconds);
  }
  Finish(prize);
}

// An index out of range, or a segment that no longer exists, counts as a prize of 0 coins: no
// money or quest progress is added, but the offers below still follow. The last hop may rest on
// another segment, so the highlight is moved to the prize here.
void ScreenRoulette::Finish(int prizeIndex) {
  StopLoop();
  UnselectAll();
  RouletteItem* prize = prizeIndex >= 0 && static_cast<size_t>(prizeIndex) < _rouletteItems.size()
                            ? _rouletteItems[static_cast<size_t>(prizeIndex)].Get()
                            : nullptr;
  const int32_t coins = prize ? prize->Reward() : 0;
  _lastPrize = coins;
  if (prize) {
    prize->Select();
    DataManager::Instance().AddMoney(coins);
    DailyQuestManager::ReportQuest(DailyQuestType::GetMoney, coins);
  }

  if (i == 0) {
    // The delayed call holds a Ref and tests it, because the screen may be destroyed before the
    // delay ends.
    engine::Ref<ScreenRoulette> self(this);
    Invoke(ShowNoButtonName, NoButtonDelay, [self] {
      if (ScreenRoulette* screen = self.Get()) screen->ShowNoButton();
    });
    SetShown(_moreGiftsButton, true);
    i = 1;
  } else {
    OfferDoubleReward(coins);
  }

  engine::Ref<ScreenRoulette> self(this);
  engine::Ref<RouletteItem> won(prize);
  // Both buttons are bound at the end of each spin because their handlers capture that spin's
  // segment and coins.
  BindButton(_moreGiftsButton.Get(), [self, won] {
    ScreenRoulette* screen = self.Get();
    if (!screen) return;
    PlayUiSound(screen->_clickSound);
    RequestRewardedVideo([self, won] {
      ScreenRoulette* screen = self.Get();
      // A video that ends after the wheel closed spins nothing.
      if (!screen || !screen->IsShowed()) return;
      // Out of the draw before the second spin makes it.
      if (RouletteItem* item = won.Get()) item->GetGameObject().SetActive(false);
      screen->MoreGifts();
      SetShown(screen->_moreGiftsButton, false);
      SetShown(screen->_noButton, false);
    });
  });
  PlayUiSound(_rouletteStop);
  BindButton(_noButton.Get(), [self, coins] {
    ScreenRoulette* screen = self.Get();
    if (!screen) return;
    PlayUiSound(screen->_clickSound);
    if (screen->_moreGifts) {
      GUIController::Instance().HideScreen(screen);
      return;
    }
    screen->OfferDoubleReward(coins);
  });
}

// Init comes before ShowScreen so that the offer has its amount when it appears. If no such screen
// is found, the wheel simply closes.
void ScreenRoulette::OfferDoubleReward(int32_t prize) {
  GUIController& gui = GUIController::Instance();
  ScreenDoubleReward* offer = gui.FoundScreen<ScreenDoubleReward>();
  if (!offer) {
    gui.HideScreen(this);
    return;
  }
  offer->Init(prize);
  gui.ShowScreen(offer, false);
}

void ScreenRoulette::StopLoop() {
  // -1 means no loop is playing, which makes repeated calls from Finish and OnHide harmless.
  if (_rulSound == -1) return;
  engine::SoundManager::Instance().Stop(_rulSound);
  _rulSound = -1;
}

}  // namespace game
