#pragma once
// The animated round-progress bar of the HUD: a plain object the HUD owns and steps once per
// frame. The bar (not owned) runs from 0 (no kills) to 1 (the level's kills made); the fighters
// registry tells it of each change through OnProgressChange.

#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/SmoothFloatChanger.h"

namespace game {

class ProgressViewer final {
 public:
  void SetProgressSlider(engine::Slider* slider) { _progressSlider = slider; }
  engine::Slider* ProgressSlider() const { return _progressSlider.Get(); }
  // The share the bar shows now (it moves toward the last reported progress).
  float ShownProgress() const { return _smoothFloatChanger.CurValue(); }

  // Starts at the round's progress and sets the bar to it.
  void Init(float progress);
  // One step toward the reported progress; moves the bar when the value moved.
  void UpdateProgress();
  void OnProgressChange(float newProgress) { _smoothFloatChanger.SetNewValue(newProgress); }

 private:
  void SetBar();

  engine::Ref<engine::Slider> _progressSlider;
  SmoothFloatChanger _smoothFloatChanger;
};

}  // namespace game
