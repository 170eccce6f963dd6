#pragma once
// The volume of a collider in its object's local space, before the object's world scale applies.
// Plain data: the physics world turns it into a collision shape of the right size.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/geometry/MeshData.h"

namespace engine {

enum class Axis { X, Y, Z };

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Cylinder, Mesh, ConvexMesh, LatheHull };

  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};                // offset from the object's origin, local units
  glm::vec3 size{1.0f};                  // box: full extents
  float radius = 0.5f;                   // sphere, capsule, cylinder
  float height = 2.0f;                   // capsule (end to end, caps included) and cylinder
  Axis direction = Axis::Y;              // capsule and cylinder: the axis the height runs along
  std::shared_ptr<const MeshData> mesh;  // mesh, convex mesh; shared, never changed while in use
  std::vector<glm::vec2> rings;          // lathe hull: (radius, height) of each ring
  int sides = 0;                         // lathe hull: corners of every ring
};

}  // namespace engine
