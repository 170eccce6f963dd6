#pragma once
// Declares every configuration asset the game reads, so a broken one stops the start-up with
// its file and field instead of failing in the middle of a level.

namespace game {

void DeclareAssets();

}  // namespace game
