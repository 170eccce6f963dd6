#pragma once
// The in-game HUD: the current and next level numbers, the round-progress bar, a cheer after
// each kill, the movement hint of the first level and the steering touch area with its joystick.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Joystick.h"
#include "game/combat/IProgressListener.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/ProgressViewer.h"
#include "game/ui/widgets/TouchPad.h"

namespace game {

class ScreenGame final : public GUIScreen, public IProgressListener {
 public:
  // One cheer: its dictionary key and colour.
  struct InfoChant {
    std::string KeyChant;
    engine::Color ColorChant{1.0f};
  };
  // Seconds the cheer takes to grow in, and then stays.
  static constexpr float ChantGrowSeconds = 0.5f;
  static constexpr float ChantHoldSeconds = 0.5f;
  // Seconds the movement hint takes to fade in or out.
  static constexpr float HelperFadeSeconds = 0.5f;

  void SetLevelTexts(engine::Text* lastLevel, engine::Text* nextLevel) {
    _lastLevelText = lastLevel;
    _nextLevelText = nextLevel;
  }
  void SetChants(engine::Text* chantsText, std::vector<InfoChant> chants) {
    _chantsText = chantsText;
    _keyChants = std::move(chants);
  }
  void SetHelperText(engine::CanvasGroup* helper) { _helperTextCanvasGroup = helper; }
  // The touch area and the joystick it steers with (the movement joystick of the round).
  void SetTouchPad(TouchPad* touchPad, engine::Joystick* joystick) {
    _touchPad = touchPad;
    _joystick = joystick;
  }
  ProgressViewer& GetProgressViewer() { return _progressViewer; }
  // The fighters registry's round progress goes to the bar.
  void OnProgressChange(float newProgress) override { _progressViewer.OnProgressChange(newProgress); }

  // A random cheer grows in, stays a moment and goes; a new one restarts it.
  void ShowChant();
  // Fades the movement hint in or out.
  void ShowHelperTutor(bool show);

 protected:
  void OnShow() override;
  void Update() override { _progressViewer.UpdateProgress(); }

 private:
  float RoundProgress() const;

  ProgressViewer _progressViewer;
  engine::Ref<TouchPad> _touchPad;
  engine::Ref<engine::Joystick> _joystick;
  engine::Ref<engine::Text> _lastLevelText;
  engine::Ref<engine::Text> _nextLevelText;
  engine::Ref<engine::Text> _chantsText;
  engine::Ref<engine::CanvasGroup> _helperTextCanvasGroup;
  std::vector<InfoChant> _keyChants;
  engine::TweenHandle _chant;
};

}  // namespace game
