#include "game/content/ModelParts.h"

#include <cmath>
#include <map>
#include <utility>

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
  engine::MeshPtr& mesh = meshes[key];
  if (!mesh) mesh = engine::Mesh::Create(build(), key);
  return mesh;
}

RoundMeshes SharedRoundMeshes(const std::string& key, const RoundShape& shape, RoundDetail drawn, RoundDetail shadow) {
  engine::MeshPtr drawnMesh = SharedMesh(key, [&] { return shape(drawn.segments, drawn.rings); });
  const float turn = glm::two_pi<float>() / static_cast<float>(shadow.segments);
  const float widen = std::sqrt(turn / std::sin(turn));
  engine::MeshPtr standIn = SharedMesh(key + "Shadow", [&] {
    return engine::MeshBuilders::Transformed(shape(shadow.segments, shadow.rings), glm::scale(glm::mat4(1), {widen, 1, widen}));
  });
  return {std::move(drawnMesh), std::move(standIn)};
}

}  // namespace game::content
