#pragma once
// The drawing layers of the screens: a screen on a higher layer draws over every screen on a
// lower one.

#include <cstdint>

namespace game {

enum class ScreenLayer : int32_t {
  None = 0,
  Bottom = 1,
  Main = 2,
  Top = 3,
  Popup = 4,
  Message = 5,
};

}  // namespace game
