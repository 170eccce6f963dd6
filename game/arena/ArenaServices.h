#pragma once
// The session's service that arena objects call on: drops through the arena builder. Optional,
// so an object works in a scene without a session.

#include <glm/vec3.hpp>

#include "game/combat/TypeObject.h"

namespace game::arena {

// Asks the arena builder for `count` objects of `kind` at `position`; nothing without one.
void DropObjects(TypeObject kind, int count, const glm::vec3& position);

}  // namespace game::arena
