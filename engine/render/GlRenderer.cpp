/*
 * Draws whole frames with OpenGL, to the window or into an image. DrawFrame gathers the visible
 * objects once, renders the cameras that have a target texture, then the main camera, and last the
 * name tags and the UI. RenderFrame sends this to the window and RenderToImage to a temporary
 * target that is read back, so a screenshot shows what a frame would. CaptureCameraPng instead
 * renders a single camera without tags or UI. The mesh and target caches persist between frames
 * and are swept of unused entries.
 */
#include <epoxy/gl.h>
// epoxy first: it must define the GL names before anything else does.
#include "engine/render/GlRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NameTag.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/GlResources.h"
#include "engine/render/detail/GlScenePass.h"
#include "engine/render/detail/GlUiPass.h"

namespace engine {

// Holds the passes and caches behind the public class. The methods here do not test `valid`; the
// public entry points do that before calling them.
struct GlRenderer::Impl {
  Window& window;
  GlRendererDef def;
  bool valid = false;
  detail::MeshCache meshes;
  detail::TargetCache targets;
  detail::ScenePass scenePass;
  detail::UiPass uiPass;
  std::function<void(UiDrawList&)> uiSource;
  UiDrawList uiList;
  RenderStats stats;
  uint64_t frames = 0;

  Impl(Window& w, const GlRendererDef& d) : window(w), def(d) {}

  // Collects raw pointers to live scene objects, so the result is good for the current draw only
  // and must not be kept for a later frame.
  detail::SceneContents Gather(Engine& engine) const {
    detail::SceneContents scene;
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
      if (renderer->IsVisible()) scene.renderers.push_back(renderer);
    }
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
      // A system with no live particles is left out, so the scene pass is not handed an empty one.
      if (system->IsActiveAndEnabled() && system->ParticleCount() > 0) scene.particles.push_back(system);
    }
    scene.light = Light::Main();
    const RenderSettings& settings = engine.Scenes().ActiveScene().System<RenderSettings>();
    scene.environment = settings.GetEnvironment();
    scene.nameTagStyle = settings.GetNameTagStyle();
    scene.skyTime = static_cast<float>(engine.GetTime().realTime);
    return scene;
  }

  void RenderTextureCameras(const detail::SceneContents& scene, detail::PassStats& pass) {
    for (Camera* camera : Camera::AllCameras()) {
      // Cameras without a target are passed over; of those, RenderMainView draws just the one that
      // Camera::Main picks.
      if (!camera->TargetTexture()) continue;
      // The size comes from the cached target and not from the window, so the viewport fits the
      // texture being drawn.
      detail::RenderTarget& target = targets.Get(camera->TargetTexture());
      scenePass.Render(*camera, {target.width, target.height}, target.framebuffer, scene, meshes, pass);
    }
  }

  // The main camera's picture with the tags and the UI, into `framebuffer` of `size`.
  void RenderMainView(const detail::SceneContents& scene, glm::ivec2 size, GLuint framebuffer, detail::PassStats& pass) {
    Camera* camera = Camera::Main();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (camera) {
      scenePass.Render(*camera, size, framebuffer, scene, meshes, pass);
    } else {
      // With no main camera the picture is cleared to black, or the previous contents would show
      // behind the UI, which is drawn all the same.
      glViewport(0, 0, size.x, size.y);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    uiPass.Begin(size);
    // Tags need a camera to be placed on the screen, so they are left out without one. They are
    // added ahead of the UI list.
    if (camera) uiPass.AddNameTags(*camera, ActiveTags(), scene.nameTagStyle);
    // The list is a member that outlives the frame; without clearing, last frame's UI would be
    // drawn again.
    uiList.Clear();
    if (uiSource) uiSource(uiList);
    uiPass.Add(uiList, targets);
    stats.uiDrawCalls = uiPass.Flush();
  }

  // Everything a frame draws, into `framebuffer` (0: the window).
  void DrawFrame(Engine& engine, glm::ivec2 size, GLuint framebuffer) {
    // Must come before any camera is used: a camera drawing to the window takes its pixel size,
    // and so its aspect, from the input's screen size.
    engine.GetInput().SetScreenSize(glm::vec2(size));
    const detail::SceneContents scene = Gather(engine);
    detail::PassStats pass;
    // Texture cameras go first, so that whatever shows their textures in the main view gets this
    // frame's picture and not the last one.
    RenderTextureCameras(scene, pass);
    RenderMainView(scene, size, framebuffer, pass);
    // The same counters went through the texture cameras and the main view, so these figures
    // describe the frame as a whole.
    stats.drawCalls = pass.drawCalls;
    stats.shadowDrawCalls = pass.shadowDrawCalls;
    stats.triangles = pass.triangles;
    stats.particles = pass.particles;
    stats.views = pass.views;
  }

  static std::vector<NameTag*> ActiveTags() {
    std::vector<NameTag*> tags;
    for (NameTag* tag : FindObjectsOfType<NameTag>()) {
      // A tag with empty text would draw nothing, so it is dropped before the UI pass sees it.
      if (tag->IsActiveAndEnabled() && !tag->Text().empty()) tags.push_back(tag);
    }
    return tags;
  }
};

GlRenderer::GlRenderer(Window& window, const GlRendererDef& def) : _impl(std::make_unique<Impl>(window, def)) {
  // The UI pass is not started when the scene pass fails. Either failure leaves the renderer
  // invalid, and RenderFrame then returns without drawing.
  _impl->valid = _impl->scenePass.Init() && _impl->uiPass.Init();
  if (_impl->valid) _impl->scenePass.SetShadowMapSize(def.shadowMapSize);
  if (!_impl->valid) Log::Error("The renderer could not start; nothing will be drawn");
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Valid() const { return _impl->valid; }

void GlRenderer::SetUiSource(std::function<void(UiDrawList&)> source) { _impl->uiSource = std::move(source); }

const RenderStats& GlRenderer::LastStats() const { return _impl->stats; }

// Blocks until the GPU has finished all commands issued so far, so calling it every frame would
// stall the CPU.
void GlRenderer::WaitForGpu() { glFinish(); }

void GlRenderer::RenderFrame(Engine& engine) {
  if (!_impl->valid) return;
  // Framebuffer 0 is the window's own. Its size is asked for anew each frame, so a resize needs no
  // separate handling.
  _impl->DrawFrame(engine, _impl->window.DrawableSize(), 0);
  if (_impl->def.present) _impl->window.SwapBuffers();
  // Buffers of meshes and textures nobody holds any more go now and then, not every frame.
  if (++_impl->frames % 120 == 0) {
    // Happens on frames 120, 240 and so on, about every two seconds at 60 frames per second.
    _impl->meshes.Sweep();
    _impl->targets.Sweep();
  }
}

namespace {

// Copies the target's pixels to memory as RGBA, four bytes each, and leaves the window's
// framebuffer bound. glReadPixels waits for the drawing to finish, which makes this too slow for
// ordinary frames.
PixelImage ReadBack(const detail::RenderTarget& target) {
  PixelImage image;
  image.width = target.width;
  image.height = target.height;
  image.rgba.resize(static_cast<size_t>(target.width) * static_cast<size_t>(target.height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows start at the bottom; images start at the top. Screenshots are opaque.
  const size_t row = static_cast<size_t>(target.width) * 4;
  // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3, and row
  // 2 stays. Going past half the height would swap them back.
  for (int y = 0; y < target.height / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(target.height - 1 - y) * row));
  }
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace

// Takes the same path as a window frame, so it also replaces the figures in LastStats, but it does
// not swap the window's buffers. An invalid renderer gives an empty image, which CapturePng
// reports as false.
PixelImage GlRenderer::RenderToImage(Engine& engine) {
  if (!_impl->valid) return {};
  const glm::ivec2 size = _impl->window.DrawableSize();
  detail::RenderTarget target = detail::CreateColorTarget(size.x, size.y);
  _impl->DrawFrame(engine, size, target.framebuffer);
  PixelImage image = ReadBack(target);
  // Only after the read-back, since the pixels exist nowhere else until then.
  detail::DestroyTarget(target);
  return image;
}

bool GlRenderer::CapturePng(const std::string& path) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return false;
  const PixelImage image = RenderToImage(*engine);
  return !image.Empty() && image.WritePng(path);
}

bool GlRenderer::CaptureCameraPng(Camera& camera, int width, int height, const std::string& path) {
  Engine* engine = Engine::TryCurrent();
  if (!_impl->valid || !engine) return false;
  // The camera draws into a texture of the asked size for this one picture, then goes back.
  RenderTexturePtr previous = camera.TargetTexture();
  RenderTexturePtr texture = RenderTexture::Create(width, height);
  // While the texture is set, the camera's PixelSize and Aspect follow the asked size, so the
  // picture is not stretched to the window's shape.
  camera.SetTargetTexture(texture);
  detail::RenderTarget& target = _impl->targets.Get(texture);
  detail::PassStats pass;
  // These counters are thrown away, so LastStats still describes the last full frame.
  _impl->scenePass.Render(camera, {target.width, target.height}, target.framebuffer, _impl->Gather(*engine), _impl->meshes, pass);
  const PixelImage image = ReadBack(target);
  camera.SetTargetTexture(previous);
  // Letting go of the last reference held here before the sweep lets the cache drop the target at
  // once. `target` refers into that cache and must not be used past this point.
  texture.reset();
  _impl->targets.Sweep();
  return !image.Empty() && image.WritePng(path);
}

}  // namespace engine
