#pragma once
// Turns a collider's volume description into a Bullet shape at a given world scale.

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine::detail {

// The shape in world units, or nullptr (with a log line naming `owner`) when the description makes
// no volume, such as a mesh collider without triangles. Meshes reuse the tree in `meshCache`.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& worldScale, MeshShapeCache& meshCache,
                                             std::string_view owner);

}  // namespace engine::detail
