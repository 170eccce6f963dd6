#pragma once
// Geometry ready to draw: a MeshData with its local bounds and sub-meshes (one material each).
// Immutable once made and shared by every renderer that shows it; the GL backend uploads it on
// first draw and frees its buffers when the last owner lets go.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/Bounds.h"
#include "engine/geometry/MeshData.h"

namespace engine {

// A run of indices drawn with one material slot.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  // One sub-mesh over all indices; normals are computed when missing.
  static std::shared_ptr<const Mesh> Create(MeshData data, std::string name = "Mesh");
  // Several parts in one mesh, each its own sub-mesh (material slot) in order.
  static std::shared_ptr<const Mesh> Create(const std::vector<MeshData>& parts, std::string name = "Mesh");

  const std::string& Name() const { return _name; }
  const MeshData& Data() const { return _data; }
  const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
  const Bounds& LocalBounds() const { return _bounds; }
  // Unique per mesh for the life of the process (the GL cache keys on it).
  uint64_t Id() const { return _id; }

 private:
  Mesh(MeshData data, std::vector<SubMesh> subMeshes, std::string name);

  std::string _name;
  MeshData _data;
  std::vector<SubMesh> _subMeshes;
  Bounds _bounds;
  uint64_t _id;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
