#pragma once
// Draws a mesh with one material per sub-mesh at its object's transform. Shared materials are
// the templates' own; Material()/Materials() hand out this renderer's private instances, made on
// first access and used for drawing from then on. Optionally feeds its triangles to the
// navigation builder (the island as ground, obstacles as blockers).

#include <vector>

#include "engine/geometry/Bounds.h"
#include "engine/geometry/GeometrySource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class ScreenSpan;

class MeshRenderer : public Component, public GeometrySource {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material);

  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
  // A coarser copy of the mesh (same sub-meshes), drawn while the renderer spans fewer than
  // `belowPixels` on screen (ScreenSpan of the mesh's bounds): facets smaller than a pixel do not
  // show, and every triangle costs the software rasteriser. The shadow map keeps ShadowMesh().
  void SetFarMesh(MeshPtr mesh, float belowPixels);
  // What a view that measures sizes by `span` draws.
  const MeshPtr& MeshSeenBy(const ScreenSpan& span) const;

  // The first slot's material as shared with others; setting it drops this renderer's instances.
  MaterialPtr SharedMaterial() const { return _shared.empty() ? nullptr : _shared.front(); }
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& SharedMaterials() const { return _shared; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own copy of the first slot ("<name> (Instance)"); null without materials.
  Material* GetMaterial();
  // Own copies of every slot, in slot order.
  std::vector<Material*> Materials();
  // What draws sub-mesh `slot`: the instance if one was made, else the shared material. Slots
  // past the material list reuse the last material.
  const Material* DrawMaterial(size_t slot) const;

  bool CastShadows() const { return _castShadows; }
  void SetCastShadows(bool cast) { _castShadows = cast; }
  // What the shadow map draws: a coarser stand-in when one is set (a shadow blurred over texels
  // does not show the facets, and every triangle costs the software rasteriser), else the mesh.
  const MeshPtr& ShadowMesh() const { return _shadowMesh ? _shadowMesh : _mesh; }
  void SetShadowMesh(MeshPtr mesh) { _shadowMesh = std::move(mesh); }
  bool ReceiveShadows() const { return _receiveShadows; }
  void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
  // Drawn with the ground: the ground itself, what lies under it (a cliff) and, if transparent,
  // marks painted on it, which then come under whatever stands on them. A frame draws these
  // first and on their own, so a software rasteriser fills most of the picture in while the rest
  // is still being set up.
  bool DrawnWithGround() const { return _drawnWithGround; }
  void SetDrawnWithGround(bool withGround) { _drawnWithGround = withGround; }

  // The mesh's bounds in world space at the transform's current placement.
  Bounds WorldBounds() const;
  // Drawn when enabled and its object active.
  bool IsVisible() const { return _mesh && IsActiveAndEnabled(); }

  // What the mesh is to the navigation built from the scene: nothing (the default), walkable
  // ground, or an obstacle standing on the ground.
  enum class NavigationRole { None, Ground, Obstacle };
  void SetNavigationRole(NavigationRole role) { _navigationRole = role; }
  bool ContributesToNavigation() const { return _navigationRole != NavigationRole::None; }
  void AppendWorldGeometry(MeshData& out) const override;
  bool IsWalkableGround() const override { return _navigationRole != NavigationRole::Obstacle; }

 private:
  void MakeInstances();

  MeshPtr _mesh;
  MeshPtr _farMesh;
  float _farBelowPixels = 0.0f;
  MeshPtr _shadowMesh;
  std::vector<MaterialPtr> _shared;
  std::vector<MaterialPtr> _instances;  // empty until first asked for
  bool _castShadows = true;
  bool _receiveShadows = true;
  bool _drawnWithGround = false;
  NavigationRole _navigationRole = NavigationRole::None;
};

}  // namespace engine
