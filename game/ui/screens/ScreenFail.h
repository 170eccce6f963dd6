/*
 * Declares the lost-round screen, which combines a coin display with a timed entrance and one
 * button. The scene's parts and sounds are handed in through setters, and the screen passes its
 * own life-cycle calls on to the coin display it holds by value.
 */
#pragma once
// The lost round: the player's coins and the restart of the same level (the saved level was not
// advanced).

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/AppearObject.h"
#include "game/ui/widgets/MoneyViewer.h"

namespace game {

class ScreenFail final : public GUIScreen {
 public:
  // Seconds (game time) of the appear sequence.
  static constexpr float DecorDelay = 0.25f;
  // Counted from the decor's appearance, not from the start of the showing.
  static constexpr float ButtonDelay = 0.5f;
  static constexpr float ButtonFadeSeconds = 0.5f;

  struct Parts {
    engine::Button* restartButton = nullptr;
    engine::CanvasGroup* buttonCanvasGroup = nullptr;
    AppearObject* titleAppearObject = nullptr;
    AppearObject* decorAppearObject = nullptr;
  };
  // Must come before Awake, which binds the button and hides the parts; a part set later would get
  // neither.
  void SetParts(const Parts& parts);
  void SetSounds(const engine::AudioClip* buttonClick, const engine::AudioClip* show) {
    _buttonClickAudioClip = buttonClick;
    _showClickAudioClip = show;
  }
  MoneyViewer& GetMoneyViewer() { return _moneyViewer; }

 protected:
  void Awake() override;
  void OnShow() override;
  void Update() override { _moneyViewer.UpdateMoney(); }
  void OnDestroy() override { _moneyViewer.OnDestroy(); }

 private:
  void Restart();
  engine::Routine AppearSequence();

  MoneyViewer _moneyViewer;
  engine::Ref<engine::Button> _restartButton;
  engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;
  engine::Ref<AppearObject> _titleAppearObject;
  engine::Ref<AppearObject> _decorAppearObject;
  // The clips are not owned here and must outlive the screen; null means silent.
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
  const engine::AudioClip* _showClickAudioClip = nullptr;
  // Kept so that a new showing can stop the sequence of the previous one.
  engine::RoutineHandle _appear;
};

}  // namespace game
