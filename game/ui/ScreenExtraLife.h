#pragma once
// The offer of one extra life for a rewarded video after the player's death.

#include <functional>

#include "game/ui/GUIScreen.h"

namespace game {

class ScreenExtraLife final : public GUIScreen {
 public:
  std::function<void()> OnFail;          // declined, or the video failed or was skipped
  std::function<void()> OnSuccessWatch;  // the video was watched to the end
};

}  // namespace game
