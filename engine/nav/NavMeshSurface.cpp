/*
 * Merges the triangles of the sources under the object into one NavGeometry, which the scene's
 * NavMesh then builds from.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Log.h"
#include "engine/geometry/GeometrySource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

using detail::NavGeometry;

bool NavMeshSurface::BuildNavMesh() {
  NavGeometry geometry;
  for (GeometrySource* source : GetGameObject().GetComponentsInChildren<GeometrySource>()) {
    const auto* component = dynamic_cast<const Component*>(source);
    // A source that is not a Component has no enabled state to check and is kept.
    if (component && !component->IsActiveAndEnabled()) continue;
    MeshData world;
    source->AppendWorldGeometry(world);
    geometry.Append(world, source->IsWalkableGround(), _settings.maxSlope);
  }
  // Returning here leaves _built as it was, matching the earlier mesh that stays in place.
  if (!geometry.HasWalkable()) {
    Log::Error("NavMeshSurface on " + GetGameObject().Name() + ": no walkable ground under it; nothing built");
    return false;
  }
  _built = GetGameObject().GetScene().System<NavMesh>().Build(geometry, _settings);
  return _built;
}

}  // namespace engine
