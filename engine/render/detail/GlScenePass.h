#pragma once
// Draws what one camera sees of the world into the bound framebuffer: the directional light's
// shadow map, lit meshes (opaque, then transparent far to near), the sea, the sky and particles.

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderSettings.h"
#include "engine/render/detail/GlInstances.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlResources.h"

namespace engine {
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace engine::detail {

// The drawable contents of the loaded scenes, gathered once per frame.
struct SceneContents {
  std::vector<MeshRenderer*> renderers;
  std::vector<ParticleSystem*> particles;
  Light* light = nullptr;
  Environment environment;
  NameTagStyle nameTagStyle;
  float skyTime = 0.0f;  // real seconds, so the clouds drift on while the game is paused
};

struct PassStats {
  int drawCalls = 0;  // every draw, the shadow map's included
  int shadowDrawCalls = 0;
  int triangles = 0;
  int particles = 0;
  int views = 0;  // cameras drawn (render textures and the main view)
};

class ScenePass {
 public:
  ScenePass();
  ~ScenePass();
  bool Init();
  // Shadow map side in texels; 0 turns map shadows off.
  void SetShadowMapSize(int size);

  // `framebuffer` is bound by the caller and restored here after the shadow pass.
  void Render(const Camera& camera, glm::ivec2 size, GLuint framebuffer, const SceneContents& scene, MeshCache& meshes,
              PassStats& stats);

 private:
  struct View;
  // One sub-mesh of one renderer. Runs of items with the same program, mesh, range and winding
  // go out as one instanced call.
  struct DrawItem {
    Program* program;
    const GpuMesh* gpu;
    uint64_t meshId;
    IndexRange range;
    bool mirrored;
    float order;  // transparent items: far to near
    Instance instance;
  };

  glm::mat4 RenderShadowMap(const SceneContents& scene, MeshCache& meshes, PassStats& stats);
  void DrawMeshes(const View& view, const SceneContents& scene, MeshCache& meshes, bool transparent, PassStats& stats);
  void DrawSea(const View& view, const Environment& environment, MeshCache& meshes, PassStats& stats);
  void DrawSky(const View& view, const SceneContents& scene);
  void DrawParticles(const View& view, const SceneContents& scene, PassStats& stats);
  void SetLightUniforms(const View& view, const SceneContents& scene);
  // Draws the items in their order, instancing runs of the same sub-mesh; `lit` as for
  // InstanceDrawer. Returns the draw calls made.
  int DrawItems(std::span<const DrawItem> items, bool lit, PassStats& stats);

  // The lit program for surfaces that take the shadow map of this view (lit per vertex if flat),
  // else the per-vertex one for meshes that shade uniformly, else the plain one.
  Program& LitFor(const View& view, const MeshRenderer& renderer, const GpuMesh& gpu);

  Program _lit, _litShadowed, _litPerVertex, _litFlatShadowed, _depth, _sky, _particle;
  MeshPtr _seaMesh;
  GLuint _skyVao = 0, _skyBuffer = 0;
  GLuint _particleVao = 0, _particleBuffer = 0;
  RenderTarget _shadowMap;
  int _shadowMapSize = 1024;
  std::vector<float> _particleVertices;
  std::vector<DrawItem> _items;  // kept between frames, so a frame allocates nothing for its list
  std::vector<Instance> _run;
  InstanceDrawer _instances;
};

}  // namespace engine::detail
