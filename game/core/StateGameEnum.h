#pragma once
// The global game state that fighters, the dispatcher and the screens react to.

#include <cstdint>

namespace game {

enum class StateGameEnum : int32_t {
  Menu = 0,   // the menu is up; the arena may stand behind it but nothing fights
  Pause = 1,  // a round has ended and its result flow runs
  Game = 2,   // a round is being played
};

}  // namespace game
