#pragma once
// What the frame loop asks of a renderer: draw the loaded scenes once per frame. Headless runs
// have none (or the null renderer), so nothing is drawn and nothing else changes.

#include <string>

namespace engine {

class Camera;
class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void RenderFrame(Engine& engine) = 0;
  // Writes the current picture (world, name tags and UI) as a PNG. False when nothing is drawn.
  virtual bool CapturePng(const std::string& /*path*/) { return false; }
  // Writes what `camera` sees, at width x height pixels, as a PNG.
  virtual bool CaptureCameraPng(Camera& /*camera*/, int /*width*/, int /*height*/, const std::string& /*path*/) { return false; }
};

class NullRenderer final : public Renderer {
 public:
  void RenderFrame(Engine&) override {}
};

}  // namespace engine
