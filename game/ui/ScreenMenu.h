#pragma once
// The main menu: play, shops, wheel, quests, settings.

#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenMenu final : public GUIScreen {
 public:
  void SetPlayButton(engine::Button* button) { _playButton = button; }

 protected:
  void Awake() override;

 private:
  void Play();

  engine::Ref<engine::Button> _playButton;
};

}  // namespace game
