#pragma once
// Registers the arena's templates: the islands, the obstacles, the bomb and the coins.

namespace game::content {

void RegisterArenaTemplates();

}  // namespace game::content
