#include "game/content/ModelParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game::content {

engine::GameObject* AddNode(engine::Transform* parent, const std::string& name, const glm::vec3& position,
                            const glm::vec3& euler) {
  engine::GameObject* node = engine::CreateGameObject(name, parent);
  node->GetTransform().SetLocalPosition(position);
  node->GetTransform().SetLocalEulerAngles(euler);
  return node;
}

engine::GameObject* AddPart(engine::Transform* parent, const std::string& name, const engine::MeshPtr& mesh,
                            const engine::MaterialPtr& material, const glm::vec3& position, const glm::vec3& euler) {
  engine::GameObject* part = AddNode(parent, name, position, euler);
  part->AddComponent<engine::MeshRenderer>(mesh, material);
  return part;
}

// The first call for a name decides its colours; later calls get that same material whatever
// colours they pass. A change made to the returned material shows on every part using it.
engine::MaterialPtr SharedMaterial(const std::string& name, const engine::Color& color, const engine::Color& emission) {
  static std::map<std::string, engine::MaterialPtr> materials;
  engine::MaterialPtr& material = materials[name];
  if (!material) {
    material = engine::Material::Create(name, color);
    material->SetColor(engine::Material::EmissionColorProperty, emission);
  }
  return material;
}

engine::MeshPtr SharedMesh(const std::string& key, const std::function<engine::MeshData()>& build) {
  static std::map<std::string, engine::MeshPtr> meshes;
  // The lookup inserts an empty entry on a miss, filled through the reference. Map references
  // survive insertions, so `build` may itself ask for other shared meshes.
  engine::MeshPtr& mesh = meshes[key];
  if (!mesh) mesh = engine::Mesh::Create(build(), key);
  return mesh;
}

// The sizes are captured by value, so the returned shape can outlive this call.
RoundShape SphereShape(float radius) {
  return [radius](int segments, int rings) { return engine::MeshBuilders::Sphere(radius, segments, rings); };
}

RoundShape TorusShape(float radius, float tube) {
  return [radius, tube](int segments, int rings) { return engine::MeshBuilders::Torus(radius, tube, segments, rings); };
}

RoundShape CapsuleShape(float radius, float height) {
  return [radius, height](int segments, int rings) { return engine::MeshBuilders::Capsule(radius, height, segments, rings); };
}

RoundMeshes SharedRoundMeshes(const std::string& key, const RoundShape& shape, RoundDetail drawn, RoundDetail shadow,
                              RoundDetail far) {
  engine::MeshPtr drawnMesh = SharedMesh(key, [&] { return shape(drawn.segments, drawn.rings); });
  engine::MeshPtr farMesh = SharedMesh(key + "Far", [&] { return shape(far.segments, far.rings); });
  engine::MeshPtr standIn;
  if (shadow.segments > 0) {
    const float turn = glm::two_pi<float>() / static_cast<float>(shadow.segments);
    // A polygon of n sides covers sin(turn) / turn of its circle's area, so both axes across grow
    // by the root of the inverse. With 6 segments that is sqrt(1.047 / 0.866), about 1.10; the
    // height along y is left alone.
    const float widen = std::sqrt(turn / std::sin(turn));
    standIn = SharedMesh(key + "Shadow", [&] {
      return engine::MeshBuilders::Transformed(shape(shadow.segments, shadow.rings), glm::scale(glm::mat4(1), {widen, 1, widen}));
    });
  }
  // A polygon of n sides inside a circle of radius r is off by r (1 - cos(pi / n)) at most. The
  // renderer measures its span by the sphere round the drawn mesh's bounds.
  float radius = 0.0f;
  // Measured from the y axis on the real vertices, so a torus counts its outer edge.
  for (const glm::vec3& p : drawnMesh->Data().positions) radius = std::max(radius, glm::length(glm::vec2(p.x, p.z)));
  const float gap = radius * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(far.segments)));
  const float span = 2.0f * glm::length(drawnMesh->LocalBounds().Extents());
  // Solves for the span at which the gap measures exactly the allowed pixels. With radius 0.5, 8
  // far segments and bounds reaching 0.5 each way, the gap is 0.038 and the span 1.73, giving
  // about 34 pixels.
  return {std::move(drawnMesh), std::move(standIn), std::move(farMesh), MaxFarFacetGapPixels * span / gap};
}

engine::MeshRenderer* AddRoundPart(engine::Transform* parent, const std::string& name, const RoundMeshes& meshes,
                                   const engine::MaterialPtr& material, const glm::vec3& position, const glm::vec3& euler) {
  auto* renderer = AddPart(parent, name, meshes.drawn, material, position, euler)->GetComponent<engine::MeshRenderer>();
  renderer->SetFarMesh(meshes.far, meshes.farBelowPixels);
  if (meshes.shadow) {
    renderer->SetShadowMesh(meshes.shadow);
  } else {
    renderer->SetCastShadows(false);
  }
  return renderer;
}

}  // namespace game::content
