#pragma once
// The top bar over the menu: coins and level.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenTop final : public GUIScreen {};

}  // namespace game
