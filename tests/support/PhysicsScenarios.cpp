/*
 * Builds a flat disc mesh, a scaled island collider and capsule bodies for physics tests. The
 * island uses a unit disc and gets its size from the object's scale, so the scaled collider path
 * is exercised. Groups of fighters are made by calling the single fighter builder once per spiral
 * point.
 */
#include "tests/support/PhysicsScenarios.h"

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace test {

std::shared_ptr<engine::MeshData> MakeDiscMesh(float radius, int segments) {
  auto mesh = std::make_shared<engine::MeshData>();
  mesh->positions.emplace_back(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(segments);
    mesh->positions.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
  }
  for (int i = 0; i < segments; ++i) {
    const auto rim = static_cast<uint32_t>(1 + i);
    // Wraps to vertex 1 after the last rim vertex, closing the disc without a duplicate.
    const auto next = static_cast<uint32_t>(1 + (i + 1) % segments);
    // Counter-clockwise seen from above.
    mesh->indices.insert(mesh->indices.end(), {0u, next, rim});
  }
  return mesh;
}

engine::GameObject* AddIsland(engine::Scene& scene, float radius) {
  engine::GameObject* island = scene.CreateObject("island");
  island->GetTransform().SetLocalScale(glm::vec3(radius));
  island->AddComponent<engine::MeshCollider>(MakeDiscMesh(1.0f));
  return island;
}

engine::Rigidbody* AddFighterCapsule(engine::Scene& scene, const glm::vec3& feet) {
  engine::GameObject* fighter = scene.CreateObject("fighter");
  fighter->GetTransform().SetPosition(feet);
  // The centre offset is half the height, which puts the capsule's bottom at the object's origin.
  fighter->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f, glm::vec3(0.0f, 1.0f, 0.0f));
  return fighter->AddComponent<engine::Rigidbody>(engine::BodyDef{.freezeRotation = {true, false, true}});
}

std::vector<engine::Rigidbody*> AddFighterCapsules(engine::Scene& scene, int count, float radius) {
  std::vector<engine::Rigidbody*> bodies;
  const float golden = static_cast<float>(M_PI) * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    // The square root spreads the bodies evenly by area, and radius - 1 keeps them off the edge.
    // With count 4 and radius 5, the distances run from 1.41 to 3.74.
    const float distance = (radius - 1.0f) * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const float angle = golden * static_cast<float>(i);
    bodies.push_back(AddFighterCapsule(scene, {distance * std::cos(angle), 0.05f, distance * std::sin(angle)}));
  }
  return bodies;
}

}  // namespace test
