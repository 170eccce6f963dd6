#pragma once
// The main menu: play, shops, wheel, quests, settings.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenMenu final : public GUIScreen {};

}  // namespace game
