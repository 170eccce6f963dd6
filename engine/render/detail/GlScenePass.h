#pragma once
// Draws what one camera sees of the world into the bound framebuffer: the directional light's
// shadow map; what is drawn with the ground (opaque, the sea, then the marks painted on it); the
// rest of the lit meshes (opaque, the sky behind them, then transparent far to near); particles.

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

  // What a view draws of the renderers, each list in its drawing order.
  struct ItemLists {
    std::vector<DrawItem> groundSurfaces;  // drawn with the ground, opaque
    std::vector<DrawItem> groundMarks;     // drawn with the ground, transparent: marks painted on it
    std::vector<DrawItem> surfaces;        // everything else opaque
    std::vector<DrawItem> transparent;     // everything else transparent
  };

  glm::mat4 RenderShadowMap(const SceneContents& scene, MeshCache& meshes, PassStats& stats);
  void CollectItems(const View& view, const SceneContents& scene, MeshCache& meshes);
  static void BeginBlending();
  static void EndBlending();
  void DrawSea(const View& view, const Environment& environment, MeshCache& meshes, PassStats& stats);
  void DrawSky(const View& view, const SceneContents& scene);
  void DrawParticles(const View& view, const SceneContents& scene, PassStats& stats);
  void SetLightUniforms(const View& view, const SceneContents& scene);
  // Draws the items in their order, instancing runs of the same sub-mesh; `lit` as for
  // InstanceDrawer. Returns the draw calls made.
  int DrawItems(const std::vector<DrawItem>& items, bool lit, PassStats& stats);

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
  // Kept between frames, so a frame allocates nothing for its lists.
  ItemLists _lists;
  std::vector<DrawItem> _items;  // the shadow map's, the sea's
  std::vector<Instance> _run;
  InstanceDrawer _instances;
};

}  // namespace engine::detail
