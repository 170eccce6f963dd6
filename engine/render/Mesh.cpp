/*
 * Turns raw mesh data into an immutable mesh. Both Create overloads work out the index ranges
 * first and then hand everything to the private constructor, which takes an id, fills in normals
 * if needed and measures the bounds.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include <glm/geometric.hpp>

#include "engine/geometry/MeshBuilders.h"

namespace engine {
namespace {

// Atomic, so meshes made on different threads still get different ids.
std::atomic<uint64_t> nextMeshId{1};

// Each vertex sums the normals of the triangles sharing it, which smooths shared edges. A sum of
// zero length cannot be normalized, so unused vertices and cancelled normals point up.
void ComputeNormals(MeshData& data) {
  data.normals.assign(data.positions.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
    const glm::vec3 n = MeshBuilders::FaceNormal(data.positions[a], data.positions[b], data.positions[c]);
    data.normals[a] += n;
    data.normals[b] += n;
    data.normals[c] += n;
  }
  for (glm::vec3& n : data.normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
}

}  // namespace

Mesh::Mesh(MeshData data, std::vector<SubMesh> subMeshes, std::string name)
    : _name(std::move(name)), _data(std::move(data)), _subMeshes(std::move(subMeshes)), _id(nextMeshId++) {
  // Any count other than one normal per position has the whole set recomputed.
  if (_data.normals.size() != _data.positions.size()) ComputeNormals(_data);
  if (_data.positions.empty()) return;
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  _bounds = {_data.positions.front(), _data.positions.front()};
  for (const glm::vec3& p : _data.positions) _bounds.Encapsulate(p);
}

std::shared_ptr<const Mesh> Mesh::Create(MeshData data, std::string name) {
  // The index count must be read before data is moved from below.
  std::vector<SubMesh> subMeshes{{0, static_cast<uint32_t>(data.indices.size())}};
  return std::shared_ptr<const Mesh>(new Mesh(std::move(data), std::move(subMeshes), std::move(name)));
}

std::shared_ptr<const Mesh> Mesh::Create(const std::vector<MeshData>& parts, std::string name) {
  MeshData merged;
  std::vector<SubMesh> subMeshes;
  for (const MeshData& part : parts) {
    // Parts adding 36 and then 6 indices give the ranges {0, 36} and {36, 6}.
    const uint32_t first = static_cast<uint32_t>(merged.indices.size());
    MeshBuilders::Append(merged, part);
    subMeshes.push_back({first, static_cast<uint32_t>(merged.indices.size()) - first});
  }
  return std::shared_ptr<const Mesh>(new Mesh(std::move(merged), std::move(subMeshes), std::move(name)));
}

}  // namespace engine
