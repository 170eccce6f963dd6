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
class MeshRenderer;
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
// The mesh builders' round shapes at one size, their detail left open.
RoundShape SphereShape(float radius);
RoundShape TorusShape(float radius, float tube);
RoundShape CapsuleShape(float radius, float height);
struct RoundDetail {
  int segments;
  int rings;
};
// The shadow detail of a part that casts nothing.
inline constexpr RoundDetail CastsNoShadow{0, 0};
// How far a far mesh's facets may fall short of the round they stand for, in pixels: under that the
// switch between the two details does not show, in a still picture or as the fighter comes nearer.
inline constexpr float MaxFarFacetGapPixels = 0.75f;
struct RoundMeshes {
  engine::MeshPtr drawn;
  engine::MeshPtr shadow;  // null: the part casts nothing
  engine::MeshPtr far;
  float farBelowPixels;  // the on-screen span under which `far` is drawn instead of `drawn`
};
// The shared meshes of a round part, all from one shape so that none can drift from the others:
// drawn at `drawn` detail; at `far` detail (shared under "<key>Far") while it is so small on screen
// that its polygon round the axis stays within MaxFarFacetGapPixels of the circle (a crowd of far
// fighters costs the software rasteriser far fewer triangles; `far` keeps its rings no coarser
// than its segments, so that polygon is where it is off most); and in the shadow map as a
// stand-in at `shadow` detail (shared under "<key>Shadow"), or not at all for CastsNoShadow. The
// stand-in has few segments round its axis and is widened so its polygon covers the circle's
// area: the shadow keeps its size, only facets nobody sees under the shadow's blur are lost.
RoundMeshes SharedRoundMeshes(const std::string& key, const RoundShape& shape, RoundDetail drawn, RoundDetail shadow,
                              RoundDetail far);
// A child object drawing a round part at its details.
engine::MeshRenderer* AddRoundPart(engine::Transform* parent, const std::string& name, const RoundMeshes& meshes,
                                   const engine::MaterialPtr& material, const glm::vec3& position = glm::vec3(0.0f),
                                   const glm::vec3& euler = glm::vec3(0.0f));

}  // namespace game::content
