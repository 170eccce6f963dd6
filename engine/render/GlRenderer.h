#pragma once
// The OpenGL 3.3 renderer of the desktop game: each frame draws the cameras that target render
// textures, then the main camera's view of the loaded scenes into the window, the name tags and
// the UI's draw list on top, and presents. Needs the window's context current; GL stays inside.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Window;

struct GlRendererDef {
  int shadowMapSize = 1024;  // texels a side; 0: no shadows
  bool present = true;       // swap buffers at the end of each frame
};

struct RenderStats {
  int drawCalls = 0;  // the world's, shadow map included
  int shadowDrawCalls = 0;
  int triangles = 0;  // the world's, shadow map included
  int particles = 0;
  int views = 0;
  int uiDrawCalls = 0;
};

class GlRenderer final : public Renderer {
 public:
  // Check Valid(): shaders that fail to build are logged and leave the renderer drawing nothing.
  explicit GlRenderer(Window& window, const GlRendererDef& def = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Valid() const;
  void RenderFrame(Engine& engine) override;
  // The UI module fills the list each frame (window pixels, drawn in order over the world).
  void SetUiSource(std::function<void(UiDrawList&)> source);

  // The whole picture (world, tags, UI) drawn again off screen at the window's size. The scene
  // does not move between a frame and this, so it is that frame's picture.
  PixelImage RenderToImage(Engine& engine);
  bool CapturePng(const std::string& path) override;
  bool CaptureCameraPng(Camera& camera, int width, int height, const std::string& path) override;

  const RenderStats& LastStats() const;
  // Blocks until the GPU has finished every command given so far (benchmarks time whole frames).
  void WaitForGpu();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
