/*
 * Chooses which mesh and material a renderer draws with, and exports its triangles in world space.
 * Materials live in two lists: the shared one, and private instances that replace it for drawing
 * once GetMaterial or Materials has been called. Setting shared materials empties the instance
 * list, so the next access copies anew.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/ScreenSpan.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh)) {
  if (material) _shared.push_back(std::move(material));
}

void MeshRenderer::SetFarMesh(MeshPtr mesh, float belowPixels) {
  _farMesh = std::move(mesh);
  _farBelowPixels = belowPixels;
}

// The full mesh's bounds are measured whichever mesh is returned, so the choice cannot flip on the
// coarser mesh's size. A span of exactly the threshold keeps the full mesh.
const MeshPtr& MeshRenderer::MeshSeenBy(const ScreenSpan& span) const {
  if (!_farMesh || !_mesh) return _mesh;
  return span.Of(_mesh->LocalBounds(), GetTransform().LocalToWorld()) < _farBelowPixels ? _farMesh : _mesh;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  SetSharedMaterials(material ? std::vector<MaterialPtr>{std::move(material)} : std::vector<MaterialPtr>{});
}

// Dropping the instances releases this renderer's hold on them, so raw pointers got earlier from
// GetMaterial or Materials must not be kept across this call.
void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  _shared = std::move(materials);
  _instances.clear();
}

// An empty shared slot gets a null instance, which keeps slot numbers equal in both lists.
void MeshRenderer::MakeInstances() {
  if (!_instances.empty()) return;
  for (const MaterialPtr& shared : _shared) _instances.push_back(shared ? Material::Instantiate(*shared) : nullptr);
}

Material* MeshRenderer::GetMaterial() {
  MakeInstances();
  return _instances.empty() ? nullptr : _instances.front().get();
}

std::vector<Material*> MeshRenderer::Materials() {
  MakeInstances();
  std::vector<Material*> result;
  for (const MaterialPtr& instance : _instances) result.push_back(instance.get());
  return result;
}

// With two materials, slot 5 reads index 1. The empty check comes first because size() - 1 would
// wrap around.
const Material* MeshRenderer::DrawMaterial(size_t slot) const {
  const auto& list = _instances.empty() ? _shared : _instances;
  if (list.empty()) return nullptr;
  return list[std::min(slot, list.size() - 1)].get();
}

// Without a mesh this is a box of zero size at the object's position.
Bounds MeshRenderer::WorldBounds() const {
  if (!_mesh) return Bounds::FromCenterSize(GetTransform().Position(), glm::vec3(0.0f));
  return _mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::AppendWorldGeometry(MeshData& out) const {
  if (!ContributesToNavigation() || !_mesh || !GetGameObject().ActiveInHierarchy()) return;
  const glm::mat4& world = GetTransform().LocalToWorld();
  // Taken before the positions are appended: with 10 vertices already in `out`, triangle (0, 1, 2)
  // goes out as (10, 12, 11).
  const uint32_t base = static_cast<uint32_t>(out.positions.size());
  for (const glm::vec3& p : _mesh->Data().positions) out.positions.push_back(glm::vec3(world * glm::vec4(p, 1.0f)));
  // MeshData faces are counter-clockwise by its left-handed convention; the navigation builder
  // reads them the other way round, so each triangle is handed over reversed.
  const std::vector<uint32_t>& indices = _mesh->Data().indices;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    out.indices.insert(out.indices.end(), {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
  }
}

}  // namespace engine
