#pragma once
// The settings: sound, music and vibration switches. Sound and music store a volume of 1 or 0
// in the save data and save at once; vibration is shown but drives nothing.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenSetting final : public GUIScreen {
 public:
  void SetControls(engine::Button* closeButton, engine::Toggle* soundToggle, engine::Toggle* musicToggle,
                   engine::Toggle* vibrationToggle) {
    _closeButton = closeButton;
    _soundToggle = soundToggle;
    _musicToggle = musicToggle;
    _vibrationToggle = vibrationToggle;
  }
  void SetButtonClickAudioClip(const engine::AudioClip* clip) { _buttonClickAudioClip = clip; }

 protected:
  void Awake() override;
  void OnShow() override;

 private:
  void Close();

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::Toggle> _vibrationToggle;
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
};

}  // namespace game
