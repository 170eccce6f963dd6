#pragma once
// A standing thing that the scene's agents path around (a crate, a barrel). While enabled,
// active and carving, its footprint, widened by the agent radius, is cut out of the navigation
// mesh; switched off (disabled, deactivated or destroyed) it gives the area back. Moving it
// carves it anew. Changes take effect in the navigation mesh's next update.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class NavObstacleShape { Box, Cylinder };

// In the object's local space (scaled and turned with it); only the turn about the vertical axis
// counts.
struct ObstacleDef {
  NavObstacleShape shape = NavObstacleShape::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box: full extents
  float radius = 0.5f;   // cylinder
  float height = 1.0f;   // cylinder, centred on `center`
  // Without carving the obstacle is left out of navigation altogether: the crowd has no avoidance
  // of static obstacles other than the mesh itself.
  bool carve = true;
};

class NavMeshObstacle final : public Component {
 public:
  NavMeshObstacle() = default;
  explicit NavMeshObstacle(const ObstacleDef& def) : _def(def) {}

  const ObstacleDef& Def() const { return _def; }
  // Takes effect at once when the obstacle is standing.
  void SetDef(const ObstacleDef& def);
  bool Carve() const { return _def.carve; }
  void SetCarve(bool carve);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  void Register();
  void Unregister();

  ObstacleDef _def;
  bool _registered = false;
};

}  // namespace engine
