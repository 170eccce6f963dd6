/*
 * Runs the extra-life offer as a race between the countdown, the decline button and the video's
 * result. Every outcome goes through SkipHandler or SuccessHandler, and both first call Finish,
 * which lets only the first of them through. The _running flag set in OnShow is what arms that
 * gate for each showing.
 */
#include "game/ui/screens/ScreenExtraLife.h"

#include <string>

#include "engine/audio/SoundManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/widgets/RewardedVideoRequest.h"

namespace game {

namespace {

void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenExtraLife::Awake() {
  BindButton(_noButton.Get(), [this] { Skip(); });
  BindButton(_yesButton.Get(), [this] { Watch(); });
  SetButtonShown(_noButton, false);
  _idTimer = -1;
}

void ScreenExtraLife::OnShow() {
  StopRoutine(_exitButton);
  StopRoutine(_countdown);
  _running = true;
  _exitButton = StartRoutine(ShowExitButton());
  _countdown = StartRoutine(Countdown());
}

// Hidden again on the way out, so the next showing starts without the decline button until its
// delay has passed.
void ScreenExtraLife::OnHide() { SetButtonShown(_noButton, false); }

engine::Routine ScreenExtraLife::ShowExitButton() {
  co_await engine::SecondsRealtime(NoButtonDelay);
  SetButtonShown(_noButton, true);
}

// Shows 5 at once and 0 after five seconds of game time, then waits one more frame before the
// offer ends as declined.
engine::Routine ScreenExtraLife::Countdown() {
  _counter = CountdownStart;
  ShowCounter();
  // A loop that is still playing is kept; starting another would overwrite its handle and leave
  // the first one impossible to stop.
  if (_idTimer == -1) _idTimer = PlayUiLoop(_endTimerClickAudioClip);
  while (_counter > 0) {
    co_await engine::Seconds(1.0f);
    --_counter;
    ShowCounter();
  }
  co_await engine::NextFrame();
  SkipHandler();
}

void ScreenExtraLife::ShowCounter() {
  if (engine::Text* text = _timerText.Get()) text->SetText(std::to_string(_counter));
}

// The countdown is not stopped here. If it runs out before the video reports back, the offer ends
// as declined and the late result is ignored by Finish.
void ScreenExtraLife::Watch() {
  PlayUiSound(_buttonClickAudioClip);
  if (!_running) return;
  engine::Ref<ScreenExtraLife> self(this);
  auto skip = [self] {
    if (ScreenExtraLife* screen = self.Get()) screen->SkipHandler();
  };
  RequestRewardedVideo(
      [self] {
        if (ScreenExtraLife* screen = self.Get()) screen->SuccessHandler();
      },
      skip, skip);
}

void ScreenExtraLife::Skip() {
  PlayUiSound(_buttonClickAudioClip);
  SkipHandler();
}

bool ScreenExtraLife::Finish() {
  if (!_running) return false;
  _running = false;
  StopRoutine(_exitButton);
  StopRoutine(_countdown);
  // The handle is also -1 when no ticking clip is set, and then there is nothing to stop.
  if (_idTimer != -1) {
    engine::SoundManager::Instance().Stop(_idTimer);
    _idTimer = -1;
  }
  return true;
}

void ScreenExtraLife::SkipHandler() {
  if (!Finish()) return;
  if (OnFail) OnFail();
  auto& gui = GUIController::Instance();
  gui.ShowScreen<ScreenFail>(false);
  gui.HideScreen(this);
}

void ScreenExtraLife::SuccessHandler() {
  if (!Finish()) return;
  if (OnSuccessWatch) OnSuccessWatch();
  PlayUiSound(_rebornClickAudioClip);
  GUIController::Instance().HideScreen(this);
}

}  // namespace game
