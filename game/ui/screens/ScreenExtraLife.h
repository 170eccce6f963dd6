#pragma once
// The offer of one extra life for a rewarded video after the player's death: a five-second
// countdown (game time), with the decline button appearing after two seconds (real time).
// Declining, a failed or skipped video, or the countdown running out end it in the fail screen,
// once per showing; a watched video revives.

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenExtraLife final : public GUIScreen {
 public:
  static constexpr int CountdownStart = 5;
  // Seconds of real time before the decline button shows.
  static constexpr float NoButtonDelay = 2.0f;

  std::function<void()> OnFail;          // declined, the video failed or was skipped, or time ran out
  std::function<void()> OnSuccessWatch;  // the video was watched to the end

  void SetParts(engine::Button* yesButton, engine::Button* noButton, engine::Text* timerText) {
    _yesButton = yesButton;
    _noButton = noButton;
    _timerText = timerText;
  }
  // The click, the ticking looped during the countdown, and the revive.
  void SetSounds(const engine::AudioClip* buttonClick, const engine::AudioClip* endTimer, const engine::AudioClip* reborn) {
    _buttonClickAudioClip = buttonClick;
    _endTimerClickAudioClip = endTimer;
    _rebornClickAudioClip = reborn;
  }
  int Counter() const { return _counter; }

 protected:
  void Awake() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Watch();
  void Skip();
  void SkipHandler();
  void SuccessHandler();
  // Ends the offer's routines and its ticking; false when it had already ended.
  bool Finish();
  void ShowCounter();
  engine::Routine ShowExitButton();
  engine::Routine Countdown();

  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::Text> _timerText;
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
  const engine::AudioClip* _endTimerClickAudioClip = nullptr;
  const engine::AudioClip* _rebornClickAudioClip = nullptr;
  int _idTimer = -1;
  int _counter = CountdownStart;
  bool _running = false;
  engine::RoutineHandle _exitButton;
  engine::RoutineHandle _countdown;
};

}  // namespace game
