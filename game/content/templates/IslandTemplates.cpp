#include "game/content/templates/IslandTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/LatheHullCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/config/ObjectsLocationConfig.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

namespace mb = engine::MeshBuilders;

struct IslandLook {
  const char* name;        // template "Island_<name>"
  const char* worldAsset;  // the look's colours
  int segments;            // the outline: 6 a hexagon ... 48 round
  float rimDip;            // how far the cliff leans in below the rim, times the radius
  float depth;             // cliff height at scale 1
};

constexpr IslandLook Looks[] = {
    {"Meadow", "config/world/ObjectsLocationConfig_Meadow", 48, 0.18f, 3.5f},
    {"Desert", "config/world/ObjectsLocationConfig_Desert", 8, 0.10f, 3.0f},
    {"Snow", "config/world/ObjectsLocationConfig_Snow", 6, 0.06f, 4.0f},
    {"Volcano", "config/world/ObjectsLocationConfig_Volcano", 11, 0.28f, 4.5f},
    {"Candy", "config/world/ObjectsLocationConfig_Candy", 20, 0.12f, 2.5f},
};

// Smooth value noise in 0..1 over the plane, from a hashed lattice: patches for the ground tint.
float PatchNoise(glm::vec2 p) {
  const auto hash = [](glm::vec2 cell) {
    const float h = std::sin(cell.x * 127.1f + cell.y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
  };
  const glm::vec2 cell = glm::floor(p);
  const glm::vec2 f = p - cell;
  const glm::vec2 w = f * f * (3.0f - 2.0f * f);
  const float bottom = glm::mix(hash(cell), hash(cell + glm::vec2(1, 0)), w.x);
  const float top = glm::mix(hash(cell + glm::vec2(0, 1)), hash(cell + glm::vec2(1, 1)), w.x);
  return glm::mix(bottom, top, w.y);
}

// The walkable top; its outline's corners lie on the base radius. Rings and many spokes carry a
// vertex tint: soft lighter and darker patches, so the ground has a surface and does not read as
// one flat colour, and a darker band along the rim, so the edge shows before one falls off it.
engine::MeshData Top(const IslandLook& look) {
  const float r = IslandBaseRadius;
  const std::vector<glm::vec2> profile = {{r, 0},         {r * 0.94f, 0}, {r * 0.86f, 0}, {r * 0.74f, 0}, {r * 0.6f, 0},
                                          {r * 0.45f, 0}, {r * 0.3f, 0},  {r * 0.15f, 0}, {0, 0}};
  const int perSide = std::max(1, 96 / look.segments);
  engine::MeshData mesh = mb::Lathe(profile, look.segments * perSide);
  const float side = glm::two_pi<float>() / static_cast<float>(look.segments);
  mesh.colors.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    glm::vec3& p = mesh.positions[i];
    // Spokes between two corners lie on the straight side between them, not on the circle.
    const float angle = std::atan2(p.z, p.x);
    const float within = angle - side * std::floor(angle / side) - side * 0.5f;
    const float toSide = std::cos(side * 0.5f) / std::cos(within);
    p.x *= toSide;
    p.z *= toSide;
    const glm::vec2 at = glm::vec2(p.x, p.z) / r;
    const float patches = (PatchNoise(at * 3.0f) - 0.5f) * 0.24f + (PatchNoise(at * 9.0f + 7.0f) - 0.5f) * 0.1f;
    const float rim = glm::smoothstep(0.8f, 1.0f, glm::length(at)) * 0.14f;
    const float tint = 1.0f + patches - rim;
    mesh.colors[i] = {tint, tint, tint, 1};
  }
  return mesh;
}

// The cliff from the rim down to a narrow root; the rim meets the top's outline.
engine::MeshData Cliff(const IslandLook& look) {
  const float r = IslandBaseRadius;
  const std::vector<glm::vec2> profile = {{r * 0.25f, -look.depth},
                                          {r * (0.7f - look.rimDip), -look.depth * 0.55f},
                                          {r * (1.0f - look.rimDip * 0.4f), -0.6f},
                                          {r, -0.05f},
                                          {r, 0.0f}};
  return mb::Lathe(profile, look.segments, 30.0f);
}

// A thin darker band just under the rim, so the edge reads from the game camera.
engine::MeshData Rim(const IslandLook& look) {
  const float r = IslandBaseRadius;
  return mb::Lathe({{r * 1.005f, -0.35f}, {r * 1.005f, -0.02f}}, look.segments, 30.0f);
}

// The ground collider: the top and the cliff's upper band, which are convex together. A fighter
// below that band has already fallen (the fall test comes higher), so the narrower cliff under it
// needs no collider. Rings (radius, height) turned with the outline's corners.
std::vector<glm::vec2> GroundRings(const IslandLook& look) {
  const float r = IslandBaseRadius;
  return {{r * (1.0f - look.rimDip * 0.4f), -0.6f}, {r, -0.05f}, {r, 0.0f}, {0.0f, 0.0f}};
}

engine::Color Darker(const engine::Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

engine::GameObject* BuildIsland(engine::Transform* parent, const IslandLook& look) {
  const auto& palette = engine::Resources::Load<ObjectsLocationConfig>(look.worldAsset).Palette();
  const std::string key = std::string("Island_") + look.name;
  const auto top = SharedMesh(key + "_Top", [&look] { return Top(look); });
  const auto cliff = SharedMesh(key + "_Cliff", [&look] { return Cliff(look); });
  const auto rim = SharedMesh(key + "_Rim", [&look] { return Rim(look); });

  engine::GameObject* root = engine::CreateGameObject(key, parent);
  root->AddComponent<engine::NavMeshSurface>();
  engine::GameObject* ground = AddPart(&root->GetTransform(), "Ground", top, SharedMaterial(key + "_Ground", palette.Ground()));
  ground->GetComponent<engine::MeshRenderer>()->SetNavigationRole(engine::MeshRenderer::NavigationRole::Ground);
  ground->GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
  engine::GameObject* cliffPart = AddPart(&root->GetTransform(), "Cliff", cliff, SharedMaterial(key + "_Cliff", palette.Cliff()));
  engine::GameObject* rimPart = AddPart(&root->GetTransform(), "Rim", rim,
                                        SharedMaterial(key + "_Rim", Darker(palette.Ground(), 0.75f)));
  for (engine::GameObject* part : {ground, cliffPart, rimPart})
    part->GetComponent<engine::MeshRenderer>()->SetDrawnWithGround(true);

  engine::GameObject* body = AddNode(&root->GetTransform(), "GroundCollider");
  body->SetLayer(arena::GroundLayer);
  body->AddComponent<engine::LatheHullCollider>(GroundRings(look), look.segments);
  return root;
}

}  // namespace

void RegisterIslandTemplates() {
  for (const IslandLook& look : Looks) {
    engine::Templates::Register(std::string("Island_") + look.name,
                                [&look](engine::Transform* parent) { return BuildIsland(parent, look); });
  }
}

}  // namespace game::content
