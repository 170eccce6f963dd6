/*
 * Keeps the obstacle's entry in the scene's NavMesh in step with its enabled state and carve
 * setting. Register and Unregister share one flag, so a repeated call does nothing.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
  if (_def.carve) Register();
}

void NavMeshObstacle::OnDisable() { Unregister(); }

void NavMeshObstacle::SetDef(const ObstacleDef& def) {
  _def = def;
  // Register returns early while the flag is set, so without this the mesh would not be handed the
  // changed definition.
  Unregister();
  if (_def.carve && IsActiveAndEnabled()) Register();
}

void NavMeshObstacle::SetCarve(bool carve) {
  ObstacleDef def = _def;
  def.carve = carve;
  SetDef(def);
}

void NavMeshObstacle::Register() {
  if (_registered) return;
  _registered = true;
  GetGameObject().GetScene().System<NavMesh>().AddObstacle(*this);
}

void NavMeshObstacle::Unregister() {
  if (!_registered) return;
  _registered = false;
  if (NavMesh* mesh = GetGameObject().GetScene().FindSystem<NavMesh>()) mesh->RemoveObstacle(*this);
}

}  // namespace engine
