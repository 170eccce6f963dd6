#pragma once
// The in-game HUD: joystick, kill progress, coins.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenGame final : public GUIScreen {};

}  // namespace game
