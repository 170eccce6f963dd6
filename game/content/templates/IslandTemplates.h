#pragma once
// The five islands, one per world look ("Island_Meadow" ... "Island_Candy"): a flat walkable
// top of radius IslandBaseRadius at scale 1 whose outline differs per look, a cliff below it in
// the look's colours (read from the look's world asset), a ground collider on the ground layer
// and the navigation surface the arena builder builds after scaling.

namespace game::content {

inline constexpr float IslandBaseRadius = 10.0f;

void RegisterIslandTemplates();

}  // namespace game::content
