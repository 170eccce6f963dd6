#pragma once
// The session's services that arena objects call on: drops through the arena builder, and the
// camera's view for the sounds of what breaks on screen. Both are optional, so an object works
// in a scene without a session.

#include <glm/vec3.hpp>

#include "game/combat/TypeObject.h"

namespace game::arena {

// True when the session's camera sees the point.
bool IsInCameraView(const glm::vec3& position);
// Asks the arena builder for `count` objects of `kind` at `position`; nothing without one.
void DropObjects(TypeObject kind, int count, const glm::vec3& position);

}  // namespace game::arena
