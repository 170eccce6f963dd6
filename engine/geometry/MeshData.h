#pragma once
// Triangle geometry in the object's local space, shared by rendering (uploaded once), physics
// (triangle-mesh colliders) and navigation (the walkable surface). Counter-clockwise triangles
// seen from outside, with x right, y up, z forward.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // empty, or one per position
  std::vector<glm::vec2> uvs;      // empty, or one per position
  std::vector<glm::vec4> colors;   // empty, or one per position (vertex tint)
  std::vector<uint32_t> indices;   // three per triangle

  size_t TriangleCount() const { return indices.size() / 3; }
  bool Empty() const { return indices.empty(); }
};

}  // namespace engine
