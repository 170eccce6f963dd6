/*
 * Builds the detector under the given parent and the arrow it controls as a separate root object,
 * so the arrow does not inherit the parent's movement.
 */
#include "game/content/NpcArrow.h"

#include "engine/geometry/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/NpcDetector.h"
#include "game/content/ModelParts.h"

namespace game::content {

NpcDetector* BuildNpcDetector(engine::Scene& scene, engine::GameObject& parent) {
  engine::GameObject* object = scene.CreateObject("NpcDetector", &parent.GetTransform());
  auto* detector = object->AddComponent<NpcDetector>();
  engine::GameObject* arrow = scene.CreateObject("NpcArrow");
  // The outline has its tip at 0.45, its wings 0.3 to either side and its notch at the origin,
  // which is therefore the point the arrow turns about.
  const auto mesh = SharedMesh("NpcArrow", [] {
    return engine::MeshBuilders::FlatShaded(
        engine::MeshBuilders::Extrude({{0, 0.45f}, {0.3f, -0.15f}, {0, 0.0f}, {-0.3f, -0.15f}}, 0.05f));
  });
  arrow->AddComponent<engine::MeshRenderer>(mesh, SharedMaterial("NpcArrow", {1.0f, 0.45f, 0.1f, 1}, {0.6f, 0.2f, 0, 1}));
  arrow->SetActive(false);
  detector->SetArrow(arrow, 1.6f);
  return detector;
}

}  // namespace game::content
