#pragma once
// Physics scenes shared by the physics tests and benchmarks: a flat island disc and fighter-like
// capsules standing on it.

#include <memory>
#include <vector>

#include "engine/geometry/MeshData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace test {

// A flat disc in the xz plane at y = 0, facing up: a centre vertex and `segments` rim vertices.
std::shared_ptr<engine::MeshData> MakeDiscMesh(float radius, int segments = 48);

// A static island: a mesh collider disc of radius 1 at the origin, scaled to `radius` as levels
// scale theirs.
engine::GameObject* AddIsland(engine::Scene& scene, float radius);

// A fighter body: capsule of radius 0.5 and height 2 with its feet at the object's origin, dynamic,
// rotation frozen about x and z.
engine::Rigidbody* AddFighterCapsule(engine::Scene& scene, const glm::vec3& feet);

// `count` fighter capsules standing on a sunflower spiral inside `radius`, a little apart.
std::vector<engine::Rigidbody*> AddFighterCapsules(engine::Scene& scene, int count, float radius);

}  // namespace test
