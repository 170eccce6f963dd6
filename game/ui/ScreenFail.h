/*
 * Holds the restart button until the screen wakes and binds it.
 */
#pragma once
// The lost round: restart.

#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenFail final : public GUIScreen {
 public:
  // Call before the screen wakes: Awake reads the reference once, so a button set later gets no
  // action.
  void SetRestartButton(engine::Button* button) { _restartButton = button; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Button> _restartButton;
};

}  // namespace game
