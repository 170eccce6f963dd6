#pragma once
// The lost round: restart.

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenFail final : public GUIScreen {};

}  // namespace game
