#pragma once
// The in-game HUD: joystick, kill progress, coins.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenGame final : public GUIScreen {
 public:
  // The first level's movement hint, shown while the player moves.
  void ShowHelperTutor(bool show) { _helperTutorShown = show; }
  bool HelperTutorShown() const { return _helperTutorShown; }
  // A cheer for a kill of the player's.
  void ShowChant() {}

 private:
  bool _helperTutorShown = false;
};

}  // namespace game
