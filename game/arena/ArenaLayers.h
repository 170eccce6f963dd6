#pragma once
// The physics layers of the arena. The island's ground sits on its own layer, so that a free
// place test around a point on the floor does not find the floor itself.

#include <cstdint>

#include "engine/physics/PhysicsWorld.h"

namespace game::arena {

inline constexpr int GroundLayer = 8;
// The blades' hit volumes: they only ever look for what can be hit, so the game scene keeps them
// from testing against the island's triangles and against each other (a crowd's blades cross all
// the time) on every physics step.
inline constexpr int WeaponLayer = 9;
// Everything but the ground: fighters, obstacles, pickups.
inline constexpr uint32_t OccupiedMask = engine::AllLayers & ~(1u << GroundLayer);

}  // namespace game::arena
