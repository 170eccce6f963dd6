/*
 * Plays the entrance of the lost-round screen and passes the restart on to the level flow. Awake
 * hides the title, the decor and the button group, and each showing starts a routine that brings
 * them in one after another.
 */
#include "game/ui/screens/ScreenFail.h"

#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"
#include "game/ui/UiSound.h"
#include "game/ui/widgets/ButtonGroupFade.h"

namespace game {

void ScreenFail::SetParts(const Parts& parts) {
  _restartButton = parts.restartButton;
  _buttonCanvasGroup = parts.buttonCanvasGroup;
  _titleAppearObject = parts.titleAppearObject;
  _decorAppearObject = parts.decorAppearObject;
}

void ScreenFail::Awake() {
  _moneyViewer.Init();
  BindButton(_restartButton.Get(), [this] { Restart(); });
  HideButtonGroup(_buttonCanvasGroup.Get());
  if (AppearObject* title = _titleAppearObject.Get()) title->HideForce(false);
  if (AppearObject* decor = _decorAppearObject.Get()) decor->HideForce(false);
}

// The earlier sequence is stopped first, so two of them never run side by side.
void ScreenFail::OnShow() {
  StopRoutine(_appear);
  _appear = StartRoutine(AppearSequence());
  PlayUiSound(_showClickAudioClip);
}

// Counted from the title, the decor follows at 0.25 s, the button starts fading in at 0.75 s and
// the fade ends at 1.25 s.
engine::Routine ScreenFail::AppearSequence() {
  co_await engine::NextFrame();
  if (AppearObject* title = _titleAppearObject.Get()) title->Appear();
  co_await engine::Seconds(DecorDelay);
  if (AppearObject* decor = _decorAppearObject.Get()) decor->Appear();
  co_await engine::Seconds(ButtonDelay);
  FadeInButtonGroup(_buttonCanvasGroup.Get(), ButtonFadeSeconds);
}

void ScreenFail::Restart() {
  PlayUiSound(_buttonClickAudioClip);
  // Without a registered level flow, the click only makes its sound.
  if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->Restart();
}

}  // namespace game
