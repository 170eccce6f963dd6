#pragma once
// The game's state as JSON, for automation scripts and tests: the game state, the saved level,
// the round's kills, the player and the live fighters, the screens shown, the buttons a script
// can tap, whether ads are off, whether the privacy policy was accepted, the language of the
// texts, and the prize wheel.

#include <nlohmann/json.hpp>

namespace game {

nlohmann::json DumpGameState();

}  // namespace game
