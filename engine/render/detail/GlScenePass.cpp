/*
 * Draws a scene for one camera: shadow map first, then ground, sea and ground marks, the other
 * opaque surfaces, sky, transparent surfaces and particles. CollectItems turns visible renderers
 * into draw items sorted into four lists, and DrawItems merges equal neighbours into instanced
 * calls. The steps share GL state such as depth writes, culling and blending, and each restores
 * what the next relies on. Init must succeed before Render is called. The item and vertex vectors
 * are scratch storage, refilled for each use.
 */
#include "engine/render/detail/GlScenePass.h"

#include <algorithm>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/geometry/Frustum.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenSpan.h"
#include "engine/render/detail/GlShaderSources.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {

constexpr float MaxShadowRadius = 45.0f;
// Must match both the attribute sizes given in Init and the order in which DrawParticles writes
// its values.
constexpr int ParticleFloats = 10;  // centre 3, corner 2, size 1, colour 4

// Gives the shaders the same array size InstanceDrawer uses for its chunks, so a full chunk fits
// the uniform arrays.
const std::string Instancing = "MAX_INSTANCES " + std::to_string(MaxInstances);

bool Visible(const MeshRenderer& renderer, const Camera& camera, const Frustum& frustum) {
  // The mask keeps the shift within 32 bits, so layer 33 shares bit 1 with layer 1.
  if (!(camera.CullingMask() & (1u << (renderer.GetGameObject().Layer() & 31)))) return false;
  return frustum.Intersects(renderer.WorldBounds());
}

// A mirrored transform turns the winding round.
bool Mirrored(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0; }

}  // namespace

// Camera values worked out once per Render and handed to each step. It holds a reference to the
// camera, so it must not outlive the call.
struct ScenePass::View {
  const Camera& camera;
  glm::mat4 viewProjection;
  Frustum frustum;
  glm::mat4 lightViewProjection;
  glm::vec3 position;
  bool shadows;
  ScreenSpan span;
};

ScenePass::ScenePass() = default;

// GL ignores an id of 0 in these calls, so this also works when Init failed or did not run.
ScenePass::~ScenePass() {
  DestroyTarget(_shadowMap);
  glDeleteVertexArrays(1, &_skyVao);
  glDeleteBuffers(1, &_skyBuffer);
  glDeleteVertexArrays(1, &_particleVao);
  glDeleteBuffers(1, &_particleBuffer);
}

// Returns false at the first program that fails to build, before any buffer exists. The strings
// from WithDefines are temporaries that live to the end of the whole condition, so their c_str
// pointers stay good during each Build.
bool ScenePass::Init() {
  const std::string litVertex = WithDefines(shaders::LitVertex, {Instancing.c_str()});
  if (!_lit.Build("lit", litVertex.c_str(), shaders::LitFragment) ||
      !_litShadowed.Build("lit shadowed", litVertex.c_str(), WithDefines(shaders::LitFragment, {"RECEIVE_SHADOWS"}).c_str()) ||
      !_litPerVertex.Build("lit per vertex", WithDefines(shaders::LitVertex, {Instancing.c_str(), "SHADE_PER_VERTEX"}).c_str(),
                           WithDefines(shaders::LitFragment, {"SHADE_PER_VERTEX"}).c_str()) ||
      !_litFlatShadowed.Build("lit flat shadowed", WithDefines(shaders::LitVertex, {Instancing.c_str(), "FLAT_SURFACE"}).c_str(),
                              WithDefines(shaders::LitFragment, {"FLAT_SURFACE", "RECEIVE_SHADOWS"}).c_str()) ||
      !_depth.Build("depth", WithDefines(shaders::DepthVertex, {Instancing.c_str()}).c_str(), shaders::DepthFragment) ||
      !_sky.Build("sky", shaders::SkyVertex, shaders::SkyFragment) ||
      !_particle.Build("particle", shaders::ParticleVertex, shaders::ParticleFragment)) {
    return false;
  }
  _seaMesh = Mesh::Create(MeshBuilders::Disc(1.0f, 64), "Sea");

  // The corners at 3 lie outside the clip range, so the square from -1 to 1 falls inside the
  // triangle.
  const float triangle[] = {-1, -1, 3, -1, -1, 3};  // one triangle over the whole screen
  glGenVertexArrays(1, &_skyVao);
  glBindVertexArray(_skyVao);
  glGenBuffers(1, &_skyBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _skyBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  glGenVertexArrays(1, &_particleVao);
  glBindVertexArray(_particleVao);
  glGenBuffers(1, &_particleBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
  // Centre, corner, size and colour, ten floats in all. The layout is recorded now; DrawParticles
  // fills the buffer later.
  DescribeFloatAttributes({3, 2, 1, 4});
  glBindVertexArray(0);
  SetShadowMapSize(_shadowMapSize);
  return true;
}

// Size 0 or less leaves no shadow framebuffer, which Render takes as shadows being off. The old
// target is freed first, so the call can be repeated.
void ScenePass::SetShadowMapSize(int size) {
  DestroyTarget(_shadowMap);
  _shadowMapSize = size;
  if (size > 0) _shadowMap = CreateDepthTarget(size);
}

// Fits an orthographic light view round the scene's shadowed objects, draws the casters' depth
// into it and returns the matrix that leads from world to map. It needs a light and a shadow
// target, which Render checks. It changes framebuffer, viewport and culling, and Render sets them
// again afterwards.
glm::mat4 ScenePass::RenderShadowMap(const SceneContents& scene, MeshCache& meshes, PassStats& stats) {
  Bounds casters;
  bool any = false;
  for (MeshRenderer* renderer : scene.renderers) {
    // Receivers count towards the bounds as well, so the map also covers surfaces that shadows
    // fall on, even if they cast none.
    if (!renderer->CastShadows() && !renderer->ReceiveShadows()) continue;
    const Bounds b = renderer->WorldBounds();
    if (glm::length(b.Extents()) > MaxShadowRadius * 2) continue;  // a backdrop, not a caster
    if (any) {
      casters.Encapsulate(b);
    } else {
      casters = b;
      any = true;
    }
  }
  if (!any) return glm::mat4(1.0f);
  const glm::vec3 centre = casters.Center();
  // The lower limit keeps the projection from collapsing for tiny scenes. The upper one bounds the
  // area each texel covers, so objects beyond it may fall outside the map.
  const float radius = std::clamp(glm::length(casters.Extents()), 1.0f, MaxShadowRadius);
  const glm::vec3 direction = scene.light->GetTransform().Forward();
  // lookAt breaks down when the up vector is parallel to the view direction, so a light pointing
  // almost straight down or up takes z instead.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stands two radii back and the depth range is four radii long, with the centre in its
  // middle. For radius 10 the eye is 20 away and the range ends at 40.
  const glm::mat4 view = glm::lookAt(centre - direction * radius * 2.0f, centre, up);
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.01f, radius * 4.0f);
  const glm::mat4 lightViewProjection = projection * view;

  glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.framebuffer);
  glViewport(0, 0, _shadowMap.width, _shadowMap.height);
  glEnable(GL_DEPTH_TEST);  // without the test GL writes no depth at all
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only the faces turned to the light can be nearest to it; leaving out the rest halves the
  // triangles the software rasteriser sets up. The light's view is right-handed where the
  // camera's is left-handed, so in the map those faces wind the other way round.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the light, more on steep slopes, so that surfaces do
  // not shade themselves through rounding.
  glPolygonOffset(2.0f, 4.0f);
  _depth.Use();
  _depth.Set("uLightViewProjection", lightViewProjection);
  _items.clear();
  for (MeshRenderer* renderer : scene.renderers) {
    if (!renderer->CastShadows()) continue;
    const MeshPtr& mesh = renderer->ShadowMesh();
    // The shadow mesh is drawn as one range over all its indices, since materials make no
    // difference to depth.
    const IndexRange whole{0, static_cast<uint32_t>(mesh->Data().indices.size())};
    const glm::mat4& model = renderer->GetTransform().LocalToWorld();
    _items.push_back({&_depth, &meshes.Get(mesh), mesh->Id(), whole, Mirrored(model), 0.0f, {.model = model}});
  }
  // Brings copies of one mesh with the same winding next to each other, which is what DrawItems
  // needs to merge them.
  std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tuple(a.meshId, a.mirrored) < std::tuple(b.meshId, b.mirrored);
  });
  // DrawItems has already added these calls to stats.drawCalls, so shadow calls appear in both
  // totals.
  stats.shadowDrawCalls += DrawItems(_items, false, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return lightViewProjection;
}

void ScenePass::Render(const Camera& camera, glm::ivec2 size, GLuint framebuffer, const SceneContents& scene, MeshCache& meshes,
                       PassStats& stats) {
  const bool shadows = scene.light && scene.light->Shadows() && _shadowMap.framebuffer;
  // Has to come before the camera's framebuffer and viewport are set, because it binds its own.
  const glm::mat4 lightViewProjection = shadows ? RenderShadowMap(scene, meshes, stats) : glm::mat4(1.0f);
  const glm::mat4 viewProjection = camera.ViewProjection();
  const View view{camera,
                  viewProjection,
                  Frustum(viewProjection),
                  lightViewProjection,
                  camera.GetTransform().Position(),
                  shadows,
                  ScreenSpan(camera, static_cast<float>(size.y))};
  ++stats.views;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky pass at the far plane, where the depth still has its cleared value
  // of 1.
  glDepthFunc(GL_LEQUAL);
  // glClear respects the depth mask, so writes must be on for the clear below to reach the depth
  // buffer.
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  const Color clear = camera.ClearMode() == CameraClear::SolidColor ? camera.BackgroundColor() : scene.environment.skyHorizon;
  // A solid clear keeps its alpha, so a render texture's empty background shows what lies under it.
  glClearColor(clear.r, clear.g, clear.b, camera.ClearMode() == CameraClear::SolidColor ? clear.a : 1.0f);
  // DepthOnly keeps the colours already in the framebuffer, so this view is laid over an earlier
  // one.
  glClear(camera.ClearMode() == CameraClear::DepthOnly ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  SetLightUniforms(view, scene);
  CollectItems(view, scene, meshes);
  // The ground, what lies under it and the marks painted on it go to the rasteriser on their own,
  // first: few triangles over most of the picture, which a software rasteriser fills in on its
  // threads while this one sets up the many small ones of everything standing on the ground,
  // instead of starting on the whole picture only at the frame's end.
  DrawItems(_lists.groundSurfaces, true, stats);
  // Drawn with the other opaque ground, before the marks, so that marks blend over water as well.
  if (scene.environment.seaEnabled && camera.ClearMode() == CameraClear::Sky) DrawSea(view, scene.environment, meshes, stats);
  BeginBlending();
  DrawItems(_lists.groundMarks, true, stats);
  EndBlending();
  // Hands the ground's commands to GL now rather than leaving them queued until more have
  // gathered.
  glFlush();
  DrawItems(_lists.surfaces, true, stats);
  if (camera.ClearMode() == CameraClear::Sky) DrawSky(view, scene);
  // Comes after the sky, so that transparent surfaces and particles blend over it and not over the
  // clear colour.
  BeginBlending();
  DrawItems(_lists.transparent, true, stats);
  DrawParticles(view, scene, stats);
  EndBlending();
  glBindVertexArray(0);
}

// Transparent surfaces blend over what lies behind them and leave its depth as it is.
void ScenePass::BeginBlending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

// Depth writes must come back on, or opaque surfaces drawn next would not hide one another.
void ScenePass::EndBlending() {
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Sets the per-view values on the four lit programs, whichever of them get used, then puts the
// shadow map on texture unit 0. Without a light the direction is straight up and the colour black,
// so normalize still gets a usable vector and only ambient light remains.
void ScenePass::SetLightUniforms(const View& view, const SceneContents& scene) {
  const Environment& env = scene.environment;
  const glm::vec3 toLight = scene.light ? -scene.light->GetTransform().Forward() : glm::vec3(0, 1, 0);
  const glm::vec3 lightColor = scene.light ? glm::vec3(scene.light->GetColor()) * scene.light->Intensity() : glm::vec3(0.0f);
  for (Program* program : {&_lit, &_litShadowed, &_litPerVertex, &_litFlatShadowed}) {
    program->Use();
    program->Set("uViewProjection", view.viewProjection);
    program->Set("uLightViewProjection", view.lightViewProjection);
    program->Set("uLightDirection", glm::normalize(toLight));
    program->Set("uLightColor", lightColor);
    program->Set("uAmbient", glm::vec3(env.ambient));
    program->Set("uCameraPosition", view.position);
    program->Set("uFogColor", glm::vec3(env.fogColor));
    program->Set("uFogRange", glm::vec2(env.fogStart, env.fogEnd));
    // An empty or reversed range turns fog off: start 50 and end 50 give 0.
    program->Set("uFogOn", env.fogEnd > env.fogStart ? 1.0f : 0.0f);
  }
  for (Program* program : {&_litShadowed, &_litFlatShadowed}) {
    program->Use();  // Set works on the program in use
    program->Set("uShadowStrength", scene.light ? scene.light->ShadowStrength() : 0.0f);
    // One texel in texture coordinates, 1/1024 for a map of 1024. The lower limit of 1 avoids
    // dividing by zero when shadows are off.
    program->Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(std::max(_shadowMapSize, 1))));
    program->Set("uShadowMap", 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, view.shadows ? _shadowMap.depth : 0);
}

// Adds one item per sub-mesh with a material for each visible renderer, to one of four lists
// chosen by transparency and by whether it is drawn with the ground. The items keep pointers into
// the mesh cache, so it must not be swept before they are drawn.
void ScenePass::CollectItems(const View& view, const SceneContents& scene, MeshCache& meshes) {
  for (std::vector<DrawItem>* list : {&_lists.groundSurfaces, &_lists.groundMarks, &_lists.surfaces, &_lists.transparent}) {
    list->clear();
  }
  for (MeshRenderer* renderer : scene.renderers) {
    if (!Visible(*renderer, view.camera, view.frustum)) continue;
    const MeshPtr& mesh = renderer->MeshSeenBy(view.span);
    const GpuMesh& gpu = meshes.Get(mesh);
    Program& program = LitFor(view, *renderer, gpu);
    const glm::mat4& model = renderer->GetTransform().LocalToWorld();
    const bool mirrored = Mirrored(model);
    const bool withGround = renderer->DrawnWithGround();
    const auto& subMeshes = mesh->SubMeshes();
    for (size_t slot = 0; slot < subMeshes.size(); ++slot) {
      const Material* material = renderer->DrawMaterial(slot);
      if (!material) continue;
      const bool transparent = material->Transparent();
      // Negated so that an ascending sort puts the farthest first: distances 5 and 20 become -5
      // and -20, and -20 leads. It is measured from the renderer's position, so its sub-meshes tie
      // and the stable sort keeps them in slot order.
      const float order = transparent ? -glm::distance(renderer->GetTransform().Position(), view.position) : 0.0f;
      std::vector<DrawItem>& list = transparent ? (withGround ? _lists.groundMarks : _lists.transparent)
                                                : (withGround ? _lists.groundSurfaces : _lists.surfaces);
      list.push_back({&program,
                      &gpu,
                      mesh->Id(),
                      {subMeshes[slot].firstIndex, subMeshes[slot].indexCount},
                      mirrored,
                      order,
                      {model, material->BaseColor(), glm::vec3(material->EmissionColor())}});
    }
  }
  // Opaque surfaces may go in any order: every copy of a sub-mesh together.
  const auto key = [](const DrawItem& item) { return std::tuple(item.program, item.meshId, item.range.first, item.mirrored); };
  // Program leads the key, so program switches stay few. The order of the pointers means nothing;
  // it only groups equal ones.
  for (std::vector<DrawItem>* list : {&_lists.groundSurfaces, &_lists.surfaces}) {
    std::stable_sort(list->begin(), list->end(), [&key](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
  }
  // Blending needs far to near; only neighbours in that order share a call.
  for (std::vector<DrawItem>* list : {&_lists.groundMarks, &_lists.transparent}) {
    std::stable_sort(list->begin(), list->end(), [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
  }
}

// Walks the list in its given order and turns each run of neighbours with equal program, mesh,
// first index and winding into instanced draws. Items A A B A make three runs, since merging the
// last A would change the order blending depends on. Returns the calls made and adds them to
// stats.
int ScenePass::DrawItems(const std::vector<DrawItem>& items, bool lit, PassStats& stats) {
  int calls = 0;
  const Program* current = nullptr;
  for (size_t start = 0; start < items.size();) {
    const DrawItem& first = items[start];
    size_t end = start + 1;
    while (end < items.size() && items[end].program == first.program && items[end].meshId == first.meshId &&
           items[end].range.first == first.range.first && items[end].mirrored == first.mirrored) {
      ++end;
    }
    _run.clear();
    for (size_t i = start; i < end; ++i) _run.push_back(items[i].instance);
    if (first.program != current) {
      first.program->Use();
      current = first.program;
    }
    glBindVertexArray(first.gpu->vao);
    // Mirrored copies wind the other way; without the switch, culling would remove their visible
    // faces.
    glFrontFace(first.mirrored ? GL_CW : GL_CCW);
    calls += _instances.Draw(*first.program, first.range, _run, lit);
    // Counts every copy: 36 indices drawn for 5 instances add 60 triangles.
    stats.triangles += static_cast<int>(first.range.count / 3 * _run.size());
    start = end;
  }
  // Sky and later passes expect the usual winding.
  glFrontFace(GL_CCW);
  stats.drawCalls += calls;
  return calls;
}

// Picks the program by shadow and mesh shape. A flat mesh with several vertex colours takes the
// flat variant when shadowed but plain _lit when not, because the per-vertex one also needs a
// single colour.
Program& ScenePass::LitFor(const View& view, const MeshRenderer& renderer, const GpuMesh& gpu) {
  // Flat surfaces are lit once a vertex: the software rasteriser is spared the lighting of each
  // pixel of the island's ground, the sea and the reach rings' large blended discs.
  if (view.shadows && renderer.ReceiveShadows()) return gpu.flat ? _litFlatShadowed : _litShadowed;
  return gpu.uniformShading ? _litPerVertex : _lit;
}

void ScenePass::DrawSea(const View& view, const Environment& environment, MeshCache& meshes, PassStats& stats) {
  // The disc follows the camera in x and z, so its edge stays equally far away wherever the camera
  // goes.
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(view.position.x, environment.seaLevel, view.position.z));
  // Scaling applies to the unit disc before the translation, so its radius becomes seaRadius while
  // its centre stays under the camera.
  model = glm::scale(model, glm::vec3(environment.seaRadius, 1.0f, environment.seaRadius));
  const IndexRange whole{0, static_cast<uint32_t>(_seaMesh->Data().indices.size())};
  // Reuses the shadow pass' list, whose items have been drawn by now.
  _items.clear();
  // A flat disc: lit once a vertex.
  _items.push_back({&_litPerVertex,
                    &meshes.Get(_seaMesh),
                    _seaMesh->Id(),
                    whole,
                    false,
                    0.0f,
                    {model, environment.seaColor, glm::vec3(0.0f)}});
  DrawItems(_items, true, stats);
}

void ScenePass::DrawSky(const View& view, const SceneContents& scene) {
  const Environment& environment = scene.environment;
  const glm::vec3 toSun = scene.light ? -scene.light->GetTransform().Forward() : glm::vec3(0, 1, 0);
  const glm::vec3 sunColor = scene.light ? glm::vec3(scene.light->GetColor()) * scene.light->Intensity() : glm::vec3(0.0f);
  // Drawn after the opaque world at the far plane, so only the pixels nothing covered pay for it.
  _sky.Use();
  _sky.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
  _sky.Set("uCameraPosition", view.position);
  _sky.Set("uSkyTop", glm::vec3(environment.skyTop));
  _sky.Set("uSkyHorizon", glm::vec3(environment.skyHorizon));
  _sky.Set("uToSun", glm::normalize(toSun));
  _sky.Set("uSunColor", sunColor);
  _sky.Set("uCloudColor", glm::vec3(environment.cloudColor));
  _sky.Set("uCloudCover", environment.cloudCover);
  _sky.Set("uTime", scene.skyTime);
  // The sky leaves depth as it was, so transparent surfaces drawn later are tested against the
  // opaque world alone.
  glDepthMask(GL_FALSE);
  glBindVertexArray(_skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Builds camera-facing quads on the CPU and draws them with at most two calls, one per blend mode.
// It relies on BeginBlending having turned blending on and depth writes off. Particles go out in
// the order of their systems, not by distance.
void ScenePass::DrawParticles(const View& view, const SceneContents& scene, PassStats& stats) {
  const glm::mat4 cameraWorld = view.camera.GetTransform().LocalToWorld();
  // The first two columns of the camera's matrix are its right and up axes in the world;
  // normalizing removes any scale, so it does not alter particle size.
  const glm::vec3 right = glm::normalize(glm::vec3(cameraWorld[0]));
  const glm::vec3 up = glm::normalize(glm::vec3(cameraWorld[1]));
  // Two triangles per quad, with two corners repeated because no index buffer is used.
  const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  _particle.Use();
  _particle.Set("uViewProjection", view.viewProjection);
  _particle.Set("uCameraRight", right);
  _particle.Set("uCameraUp", up);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
  for (ParticleBlend blend : {ParticleBlend::Alpha, ParticleBlend::Additive}) {
    _particleVertices.clear();
    for (ParticleSystem* system : scene.particles) {
      if (system->Def().blend != blend) continue;
      for (const Particle& particle : system->Particles()) {
        const glm::vec3 centre = system->WorldPosition(particle);
        const float size = system->CurrentSize(particle);
        const Color color = system->CurrentColor(particle);
        for (const glm::vec2& corner : corners) {
          _particleVertices.insert(_particleVertices.end(),
                                   {centre.x, centre.y, centre.z, corner.x, corner.y, size, color.r, color.g, color.b, color.a});
        }
      }
    }
    if (_particleVertices.empty()) continue;
    // Coverage goes into alpha the usual way, so a render texture with a clear background ends up
    // premultiplied and the UI lays it over the screen as it was drawn.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == ParticleBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    // Replaces the buffer's whole contents, so the second blend mode does not overwrite data the
    // first draw may still be reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(float)), _particleVertices.data(),
                 GL_STREAM_DRAW);
    // Three particles give 180 floats, hence 18 vertices, and 18 / 6 counts 3 again for the
    // statistics.
    const auto vertexCount = static_cast<GLsizei>(_particleVertices.size() / ParticleFloats);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    stats.particles += vertexCount / 6;
    ++stats.drawCalls;
  }
  // Puts back the blend function and culling that were set on entry, as the last group may have
  // left additive blending.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::detail
