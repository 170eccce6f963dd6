#pragma once
// The loading bar of the game scene: continues from where the real scene load stopped and
// fills to the end over a fixed time while the level is built behind it.

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenFakeLoading final : public GUIScreen {
 public:
  // Shows the screen and fills the bar from startSliderValue to 1 over fakeTimeValue seconds
  // of game time: startFakeAction at once, endFakeAction when full, hidden 0.1 s later.
  void Init(float fakeTimeValue, float startSliderValue, std::function<void()> startFakeAction,
            std::function<void()> endFakeAction);
  // The bar's fill, 0 to 1.
  float Progress() const { return _progress; }
  void SetProgressSlider(engine::Slider* slider) { _progressSlider = slider; }

 private:
  engine::Routine Fill();
  void SetProgress(float value);

  float _fakeTimeValue = 0;
  float _startSliderValue = 0;
  std::function<void()> _startFakeAction;
  std::function<void()> _fakeEndAction;
  float _progress = 0;
  engine::Ref<engine::Slider> _progressSlider;
  engine::RoutineHandle _fill;
};

}  // namespace game
