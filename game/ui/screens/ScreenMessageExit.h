#pragma once
// The exit prompt that the back key opens when no screen takes it: quit or stay. The game clock
// stands still while it is up (from the end of its appear effect until it hides).

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenMessageExit final : public GUIScreen {
 public:
  void SetButtons(engine::Button* yesButton, engine::Button* noButton, engine::Button* closeButton = nullptr) {
    _yesButton = yesButton;
    _noButton = noButton;
    _closeButton = closeButton;
  }
  // The click, and the sound once the prompt is up.
  void SetSounds(const engine::AudioClip* buttonClick, const engine::AudioClip* openScreen) {
    _buttonClickAudioClip = buttonClick;
    _openScreenAudioClip = openScreen;
  }
  void BackButton() override { Close(); }

 protected:
  void Awake() override;
  void OnHide() override;
  void EndEffect() override;

 private:
  void Close();

  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::Button> _closeButton;
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
  const engine::AudioClip* _openScreenAudioClip = nullptr;
};

}  // namespace game
