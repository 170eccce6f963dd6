/*
 * Fills a loading bar over a fixed stretch of game time and calls one action at the start and one
 * at the end. Init stores the settings, shows the screen and restarts the Fill routine, which does
 * the rest and hides the screen.
 */
#include "game/ui/screens/ScreenFakeLoading.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/ui/GUIController.h"

namespace game {

void ScreenFakeLoading::Init(float fakeTimeValue, float startSliderValue, std::function<void()> startFakeAction,
                             std::function<void()> endFakeAction) {
  _fakeTimeValue = fakeTimeValue;
  _startSliderValue = startSliderValue;
  _startFakeAction = std::move(startFakeAction);
  _fakeEndAction = std::move(endFakeAction);
  GUIController::Instance().ShowScreen(this, false);
  StopRoutine(_fill);
  _fill = StartRoutine(Fill());
}

void ScreenFakeLoading::SetProgress(float value) {
  // The last frame usually overshoots the duration, so the value is capped at a full bar.
  _progress = std::min(value, 1.0f);
  if (engine::Slider* slider = _progressSlider.Get()) slider->SetValue(_progress);
}

engine::Routine ScreenFakeLoading::Fill() {
  float elapsed = 0;
  const float duration = _fakeTimeValue;
  const float start = _startSliderValue;
  SetProgress(start);
  if (_startFakeAction) _startFakeAction();
  // From 0.6 over 2 s, the bar stands at 0.6 + 1 * 0.4 / 2 = 0.8 after one second. A duration of
  // zero skips the loop and with it the division.
  while (elapsed < duration) {
    co_await engine::EndOfFrame();
    elapsed += engine::Time::DeltaTime();
    SetProgress(start + elapsed * (1 - start) / duration);
  }
  if (_fakeEndAction) _fakeEndAction();
  co_await engine::SecondsRealtime(0.1f);
  GUIController::Instance().HideScreen(this);
}

}  // namespace game
