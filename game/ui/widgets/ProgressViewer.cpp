/*
 * Passes a smoothed share to the slider without notifying its listeners, at Init and then only on
 * steps that moved the value.
 */
#include "game/ui/widgets/ProgressViewer.h"

namespace game {

void ProgressViewer::Init(float progress) {
  _smoothFloatChanger.Init(progress);
  SetBar();
}

void ProgressViewer::UpdateProgress() {
  if (_smoothFloatChanger.UpdateValue()) SetBar();
}

void ProgressViewer::SetBar() {
  if (engine::Slider* slider = _progressSlider.Get()) slider->SetValueWithoutNotify(_smoothFloatChanger.CurValue());
}

}  // namespace game
