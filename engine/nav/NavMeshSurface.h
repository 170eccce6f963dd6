#pragma once
// Builds the scene's navigation mesh (see NavMesh) from the geometry under its object: the
// GeometrySource components of the object and its active descendants, in world space at their
// current scale. Walkable ground gives the floor; the other sources (rocks, crates) are cut out.

#include "engine/nav/NavBuildSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface final : public Component {
 public:
  NavMeshSurface() = default;
  explicit NavMeshSurface(const NavBuildSettings& settings) : _settings(settings) {}

  const NavBuildSettings& Settings() const { return _settings; }
  void SetSettings(const NavBuildSettings& settings) { _settings = settings; }

  // Builds now and installs the result as the scene's mesh, replacing any earlier one. False when
  // nothing walkable was found (logged), leaving the scene's mesh as it was.
  bool BuildNavMesh();
  bool HasBuilt() const { return _built; }

 private:
  NavBuildSettings _settings;
  bool _built = false;
};

}  // namespace engine
