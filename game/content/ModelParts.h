#pragma once
// Small helpers for the procedural models of the templates: a mesh part on a new child object,
// and a cache of shared materials by name, so every copy of a template draws with the same ones.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/geometry/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

// A named child object, placed in its parent's space.
engine::GameObject* AddNode(engine::Transform* parent, const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::vec3& euler = glm::vec3(0.0f));
// A child object drawing `mesh` with `material`.
engine::GameObject* AddPart(engine::Transform* parent, const std::string& name, const engine::MeshPtr& mesh,
                            const engine::MaterialPtr& material, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::vec3& euler = glm::vec3(0.0f));
// The shared material of that name, made with `color` (and `emission`) on first use.
engine::MaterialPtr SharedMaterial(const std::string& name, const engine::Color& color,
                                   const engine::Color& emission = engine::Colors::Black);
// A mesh made once per key and shared.
engine::MeshPtr SharedMesh(const std::string& key, const std::function<engine::MeshData()>& build);

// A round shape at any detail: `segments` round its axis, `rings` along it.
using RoundShape = std::function<engine::MeshData(int segments, int rings)>;
struct RoundDetail {
  int segments;
  int rings;
};
struct RoundMeshes {
  engine::MeshPtr drawn;
  engine::MeshPtr shadow;
};
// The shared mesh of a round part at `drawn` detail and its shadow map stand-in at `shadow` detail
// (shared under "<key>Shadow"), both from one shape, so that the shadow cannot drift from the part
// it stands for. The stand-in has few segments round its axis and is widened so its polygon covers
// the circle's area: the shadow keeps its size, only facets nobody sees under the shadow's blur are
// lost, and a crowd of fighters costs the map far fewer triangles.
RoundMeshes SharedRoundMeshes(const std::string& key, const RoundShape& shape, RoundDetail drawn, RoundDetail shadow);

}  // namespace game::content
