/*
 * Renders the 3D world for one camera into a given framebuffer. Render is the entry point: it
 * first fills the shadow map from the light, then draws the opaque meshes, the sea, the sky, the
 * transparent meshes and last the particles. Those steps lean on GL state and light uniforms left
 * by the steps before them, so their order matters. Init has to succeed before the first Render,
 * and both need a current GL context. A View carries the per-call camera data between the private
 * steps, while PassStats gathers counts across them.
 */
#include "engine/render/gl/GlScenePass.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/geometry/MeshBuilders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/scene/GameObject.h"

namespace engine::gl {
namespace {

// Caps the half-width of the area the shadow map covers. Renderers whose extents are longer than
// twice this, 90, don't take part in fitting that area.
constexpr float kMaxShadowRadius = 45.0f;
// Must match the attribute sizes given in Init and the order in which DrawParticles appends its
// values.
constexpr int kParticleFloats = 10;  // centre 3, corner 2, size 1, colour 4

// The source with `name` defined right after its #version line.
std::string WithDefine(const char* source, const char* name) {
  // Relies on the first newline ending the #version line, since GLSL allows no directive ahead of
  // #version.
  std::string text = source;
  text.insert(text.find('\n') + 1, std::string("#define ") + name + "\n");
  return text;
}

// Tests the layer mask first and the frustum second. A renderer on layer 3 needs bit 8 in the
// culling mask; the & 31 keeps the shift within 32 bits, so layer 33 tests bit 1.
bool Visible(const MeshRenderer& renderer, const Camera& camera) {
  if (!(camera.CullingMask() & (1u << (renderer.GetGameObject().Layer() & 31)))) return false;
  return camera.IsInFrustum(renderer.WorldBounds());
}

// Draws the submeshes of one renderer that belong to the current phase, opaque or transparent. A
// mesh mixing both kinds is therefore visited in both phases and each slot drawn in one of them.
// The caller has already put the program in use and set its model matrices.
void DrawSubMeshes(Program& program, const MeshRenderer& renderer, const GpuMesh& gpu, bool transparent, PassStats& stats) {
  glBindVertexArray(gpu.vao);
  const auto& subMeshes = renderer.GetMesh()->SubMeshes();
  for (size_t slot = 0; slot < subMeshes.size(); ++slot) {
    const Material* material = renderer.DrawMaterial(slot);
    // A slot without a material is skipped in both phases.
    if (!material || material->Transparent() != transparent) continue;
    program.Set("uBaseColor", material->BaseColor());
    program.Set("uEmission", glm::vec3(material->EmissionColor()));
    // The last argument is a byte offset into the bound index buffer: firstIndex 300 becomes 1200
    // with 4-byte indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(subMeshes[slot].indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(subMeshes[slot].firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(subMeshes[slot].indexCount / 3);
  }
}

}  // namespace

// Lives only for one Render call, as it holds the camera by reference.
struct ScenePass::View {
  const Camera& camera;
  glm::mat4 viewProjection;
  glm::mat4 lightViewProjection;
  glm::vec3 position;
  bool shadows;
};

ScenePass::ScenePass() = default;

// GL ignores the name 0 in these deletes, so this also works when Init failed before creating the
// objects.
ScenePass::~ScenePass() {
  DestroyTarget(_shadowMap);
  glDeleteVertexArrays(1, &_skyVao);
  glDeleteBuffers(1, &_skyBuffer);
  glDeleteVertexArrays(1, &_particleVao);
  glDeleteBuffers(1, &_particleBuffer);
}

bool ScenePass::Init() {
  // The first failed build ends the chain, before any mesh, buffer or shadow map is made. The
  // string from WithDefine is a temporary that lives until the whole condition is evaluated, so
  // its c_str() stays valid during Build.
  if (!_lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) ||
      !_litShadowed.Build("lit shadowed", shaders::kLitVertex, WithDefine(shaders::kLitFragment, "RECEIVE_SHADOWS").c_str()) ||
      !_depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
      !_sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
      !_particle.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment)) {
    return false;
  }
  _seaMesh = Mesh::Create(MeshBuilders::Disc(1.0f, 64), "Sea");

  // Wound counter-clockwise, because back faces are culled when the sky is drawn. The long edge
  // runs along x + y = 2 and so just touches the screen corner (1, 1).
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
  DescribeFloatAttributes({3, 2, 1, 4});
  glBindVertexArray(0);
  SetShadowMapSize(_shadowMapSize);
  return true;
}

// Replaces the shadow map. With a size of 0 or less no new target is created.
void ScenePass::SetShadowMapSize(int size) {
  DestroyTarget(_shadowMap);
  _shadowMapSize = size;
  if (size > 0) _shadowMap = CreateDepthTarget(size);
}

// Fits an orthographic box around the scene's shadow casters and receivers, draws the casters'
// depth into it, and returns the matrix that the lit shader needs to look shadows up. It reads
// scene.light without a check, so the caller makes sure there is one. It leaves its own
// framebuffer, viewport and culling state behind, which Render then sets anew.
glm::mat4 ScenePass::RenderShadowMap(const SceneContents& scene, MeshCache& meshes, PassStats& stats) {
  Bounds casters;
  bool any = false;
  for (MeshRenderer* renderer : scene.renderers) {
    // Receivers count too, so that the surfaces shadows fall on lie inside the map.
    if (!renderer->CastShadows() && !renderer->ReceiveShadows()) continue;
    const Bounds b = renderer->WorldBounds();
    if (glm::length(b.Extents()) > kMaxShadowRadius * 2) continue;  // a backdrop, not a caster
    // The first box is copied rather than merged, so the default value of casters never stretches
    // the fit.
    if (any) {
      casters.Encapsulate(b);
    } else {
      casters = b;
      any = true;
    }
  }
  if (!any) return glm::mat4(1.0f);
  const glm::vec3 centre = casters.Center();
  const float radius = std::clamp(glm::length(casters.Extents()), 1.0f, kMaxShadowRadius);
  const glm::vec3 direction = scene.light->GetTransform().Forward();
  // lookAt breaks down when up is parallel to the view direction, so a light shining almost
  // straight up or down uses the z axis.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stands two radii behind the centre and the far plane is four radii away. With radius
  // 10 the eye is 20 back and depth reaches 40, leaving 20 on either side of the centre.
  const glm::mat4 view = glm::lookAt(centre - direction * radius * 2.0f, centre, up);
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.01f, radius * 4.0f);
  const glm::mat4 lightViewProjection = projection * view;

  glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.framebuffer);
  glViewport(0, 0, _shadowMap.width, _shadowMap.height);
  glEnable(GL_DEPTH_TEST);  // without the test GL writes no depth at all
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both sides of a surface cast, and mirrored transforms need no change of winding here.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
  // surfaces don't shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
  _depth.Use();
  _depth.Set("uLightViewProjection", lightViewProjection);
  for (MeshRenderer* renderer : scene.renderers) {
    if (!renderer->CastShadows()) continue;
    _depth.Set("uModel", renderer->GetTransform().LocalToWorld());
    const GpuMesh& gpu = meshes.Get(renderer->GetMesh());
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(renderer->GetMesh()->Data().indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.shadowDrawCalls;
    stats.triangles += static_cast<int>(renderer->GetMesh()->Data().indices.size() / 3);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return lightViewProjection;
}

void ScenePass::Render(const Camera& camera, glm::ivec2 size, GLuint framebuffer, const SceneContents& scene,
                       MeshCache& meshes, PassStats& stats) {
  const bool shadows = scene.light && scene.light->Shadows() && _shadowMap.framebuffer;
  // Runs before the camera's framebuffer and viewport are bound, since it binds its own.
  const glm::mat4 lightViewProjection = shadows ? RenderShadowMap(scene, meshes, stats) : glm::mat4(1.0f);
  const View view{camera, camera.ViewProjection(), lightViewProjection, camera.GetTransform().Position(), shadows};
  ++stats.views;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_DEPTH_TEST);
  // The sky at the far plane has the same depth as a cleared buffer; GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so writing must be on before the clear below.
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  const Color clear = camera.ClearMode() == CameraClear::SolidColor ? camera.BackgroundColor() : scene.environment.skyHorizon;
  // A solid clear keeps its alpha, so a render texture's empty background shows what lies under it.
  glClearColor(clear.r, clear.g, clear.b, camera.ClearMode() == CameraClear::SolidColor ? clear.a : 1.0f);
  glClear(camera.ClearMode() == CameraClear::DepthOnly ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  SetLightUniforms(view, scene);
  DrawMeshes(view, scene, meshes, false, stats);
  if (scene.environment.seaEnabled && camera.ClearMode() == CameraClear::Sky) DrawSea(view, scene.environment, meshes, stats);
  if (camera.ClearMode() == CameraClear::Sky) DrawSky(view, scene);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones but write no depth, so they can't cut out
  // what is drawn behind them later.
  glDepthMask(GL_FALSE);
  DrawMeshes(view, scene, meshes, true, stats);
  DrawParticles(view, scene, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Fills the per-view uniforms of both lit programs, which DrawMeshes and DrawSea then rely on.
// Without a light the direction is straight up, which keeps normalize away from a zero vector, and
// the colour is black, leaving the ambient term.
void ScenePass::SetLightUniforms(const View& view, const SceneContents& scene) {
  const Environment& env = scene.environment;
  const glm::vec3 toLight = scene.light ? -scene.light->GetTransform().Forward() : glm::vec3(0, 1, 0);
  const glm::vec3 lightColor = scene.light ? glm::vec3(scene.light->GetColor()) * scene.light->Intensity() : glm::vec3(0.0f);
  for (Program* program : {&_lit, &_litShadowed}) {
    program->Use();
    program->Set("uViewProjection", view.viewProjection);
    program->Set("uLightViewProjection", view.lightViewProjection);
    program->Set("uLightDirection", glm::normalize(toLight));
    program->Set("uLightColor", lightColor);
    program->Set("uAmbient", glm::vec3(env.ambient));
    program->Set("uCameraPosition", view.position);
    program->Set("uFogColor", glm::vec3(env.fogColor));
    program->Set("uFogRange", glm::vec2(env.fogStart, env.fogEnd));
    // Fog whose end isn't beyond its start, such as 50 to 50, is turned off.
    program->Set("uFogOn", env.fogEnd > env.fogStart ? 1.0f : 0.0f);
  }
  // The loop ends with _litShadowed in use, which is the program these last uniforms belong to.
  _litShadowed.Set("uShadowStrength", scene.light ? scene.light->ShadowStrength() : 0.0f);
  // One texel as a fraction of the map, 1/2048 for a size of 2048. The max avoids dividing by zero
  // when there is no map.
  _litShadowed.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(std::max(_shadowMapSize, 1))));
  _litShadowed.Set("uShadowMap", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, view.shadows ? _shadowMap.depth : 0);
}

// Collects the visible renderers, sorts them by one float key and draws the submeshes of the
// requested phase. Transparent distances are negated, so 30 and 5 become -30 and -5 and the
// farther one comes first. Distance is measured to the transform's position, one value per
// renderer, and the stable sort keeps scene order for equal keys.
void ScenePass::DrawMeshes(const View& view, const SceneContents& scene, MeshCache& meshes, bool transparent,
                           PassStats& stats) {
  std::vector<std::pair<float, MeshRenderer*>> order;
  for (MeshRenderer* renderer : scene.renderers) {
    if (!Visible(*renderer, view.camera)) continue;
    // Transparent surfaces far to near; opaque ones grouped by program, so it changes once.
    const float key = transparent ? -glm::distance(renderer->GetTransform().Position(), view.position)
                                  : (&LitFor(view, *renderer) == &_lit ? 0.0f : 1.0f);
    order.emplace_back(key, renderer);
  }
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  const Program* current = nullptr;
  for (auto& [key, renderer] : order) {
    Program& program = LitFor(view, *renderer);
    if (&program != current) {
      program.Use();
      current = &program;
    }
    const glm::mat4& model = renderer->GetTransform().LocalToWorld();
    program.Set("uModel", model);
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    // A mirrored transform turns the winding round.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
    DrawSubMeshes(program, *renderer, meshes.Get(renderer->GetMesh()), transparent, stats);
  }
  // The sea and sky are drawn next with culling on and expect this winding.
  glFrontFace(GL_CCW);
}

// Serves both the sort key and the draw in DrawMeshes, so the groups match the programs really
// used.
Program& ScenePass::LitFor(const View& view, const MeshRenderer& renderer) {
  return view.shadows && renderer.ReceiveShadows() ? _litShadowed : _lit;
}

// Centres the disc under the camera in x and z at sea level, so its rim stays equally far away as
// the camera moves. It uses the unshadowed program with the light uniforms already set for this
// view.
void ScenePass::DrawSea(const View& view, const Environment& environment, MeshCache& meshes, PassStats& stats) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(view.position.x, environment.seaLevel, view.position.z));
  // Scaling is applied to the vertices before the translation, so seaRadius stretches the unit
  // disc without moving its centre.
  model = glm::scale(model, glm::vec3(environment.seaRadius, 1.0f, environment.seaRadius));
  _lit.Use();
  _lit.Set("uModel", model);
  _lit.Set("uNormalMatrix", glm::mat3(1.0f));
  _lit.Set("uBaseColor", environment.seaColor);
  _lit.Set("uEmission", glm::vec3(0.0f));
  const GpuMesh& gpu = meshes.Get(_seaMesh);
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_seaMesh->Data().indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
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
  // The sky only fills the background, so it leaves the depth buffer as it was.
  glDepthMask(GL_FALSE);
  glBindVertexArray(_skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Builds camera-facing quads on the CPU, six vertices or 60 floats per particle, with one upload
// and draw per blend mode. Alpha particles come before additive ones; within a mode they keep the
// order of their systems, without depth sorting. Render has already enabled blending and turned
// depth writes off.
void ScenePass::DrawParticles(const View& view, const SceneContents& scene, PassStats& stats) {
  const glm::mat4 cameraWorld = view.camera.GetTransform().LocalToWorld();
  // Normalized so that a scaled camera transform doesn't change the particles' size.
  const glm::vec3 right = glm::normalize(glm::vec3(cameraWorld[0]));
  const glm::vec3 up = glm::normalize(glm::vec3(cameraWorld[1]));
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(float)), _particleVertices.data(),
                 GL_STREAM_DRAW);
    const auto vertexCount = static_cast<GLsizei>(_particleVertices.size() / kParticleFloats);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    // Six vertices make one particle, so 600 floats are 60 vertices and 10 particles.
    stats.particles += vertexCount / 6;
    ++stats.drawCalls;
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
