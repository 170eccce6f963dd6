/*
 * Generates triangle geometry and scene objects for navigation tests. The two geometry sources
 * compute points in local space, and a shared helper moves them to world space and appends them,
 * so several sources can fill one mesh. The island builder places a surface on a root object and
 * hangs ground and crates beneath it; baking is left to the caller. Walls and agents are separate
 * root objects.
 */
#include "tests/support/NavScenarios.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace test {
namespace {
void AppendTransformed(engine::MeshData& out, const engine::Transform& transform, const std::vector<glm::vec3>& points,
                       const std::vector<uint32_t>& indices) {
  // Indices are local to each shape, so they are shifted by the vertices already present: with 97
  // points in `out`, local index 2 becomes 99.
  const auto first = static_cast<uint32_t>(out.positions.size());
  for (const glm::vec3& p : points) out.positions.push_back(transform.TransformPoint(p));
  for (uint32_t index : indices) out.indices.push_back(first + index);
}
}  // namespace

void DiscGround::AppendWorldGeometry(engine::MeshData& out) const {
  std::vector<glm::vec3> points{{0, 0, 0}};
  std::vector<uint32_t> indices;
  const auto n = static_cast<uint32_t>(_segments);
  for (uint32_t i = 0; i < n; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    points.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
    points.emplace_back(std::cos(angle), -_depth, std::sin(angle));
  }
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t top = 1 + 2 * i;
    // Point 0 is the centre, then each segment adds a top and a bottom point. The modulo closes
    // the ring: with 48 segments, i = 47 gives top 95 and nextTop 1.
    const uint32_t nextTop = 1 + 2 * ((i + 1) % n);
    // Counter-clockwise seen from above, then the rim facing out.
    indices.insert(indices.end(), {0, nextTop, top, top, nextTop, nextTop + 1, top, nextTop + 1, top + 1});
  }
  AppendTransformed(out, GetTransform(), points, indices);
}

void SolidBox::AppendWorldGeometry(engine::MeshData& out) const {
  const glm::vec3 h = _size * 0.5f;
  std::vector<glm::vec3> points;
  // Bits 0, 1 and 2 of the index pick the positive side in x, y and z, so corner 5 is (+x, -y,
  // +z). The index table below depends on this numbering.
  for (int i = 0; i < 8; ++i) points.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
  const std::vector<uint32_t> indices{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  AppendTransformed(out, GetTransform(), points, indices);
}

engine::NavMeshSurface* CreateNavIsland(engine::Scene& scene, const NavIslandDef& def) {
  engine::GameObject* arena = scene.CreateObject("Arena");
  arena->GetTransform().SetPosition(def.center);
  auto* surface = arena->AddComponent<engine::NavMeshSurface>();
  engine::GameObject* island = scene.CreateObject("Island", &arena->GetTransform());
  island->GetTransform().SetLocalScale(glm::vec3(def.radius));
  island->AddComponent<DiscGround>();
  for (int i = 0; i < def.crates; ++i) {
    // Crates hang under the arena, not the island, whose scale would enlarge them. Each draws its
    // spot before its angle; changing that order changes the layout a seed gives.
    engine::GameObject* crate = scene.CreateObject("Crate", &arena->GetTransform());
    const glm::vec2 spot = engine::Random::InsideUnitCircle() * (def.radius * 0.8f);
    crate->GetTransform().SetLocalPosition({spot.x, 0.5f, spot.y});
    crate->GetTransform().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 90.0f), 0});
    crate->AddComponent<SolidBox>(glm::vec3(1.0f));
  }
  return surface;
}

engine::NavMeshObstacle* CreateWall(engine::Scene& scene, const glm::vec3& base, const glm::vec3& size) {
  engine::GameObject* wall = scene.CreateObject("Wall");
  wall->GetTransform().SetPosition(base + glm::vec3(0, size.y * 0.5f, 0));
  engine::ObstacleDef def;
  def.size = size;
  return wall->AddComponent<engine::NavMeshObstacle>(def);
}

engine::NavMeshAgent* CreateAgent(engine::Scene& scene, const glm::vec3& position, const engine::AgentDef& def) {
  engine::GameObject* object = scene.CreateObject("Agent");
  object->GetTransform().SetPosition(position);
  return object->AddComponent<engine::NavMeshAgent>(def);
}

}  // namespace test
