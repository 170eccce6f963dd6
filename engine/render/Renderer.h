#pragma once
// What the frame loop asks of a renderer: draw the loaded scenes once per frame. Headless runs
// have none (or the null renderer), so nothing is drawn and nothing else changes.

namespace engine {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void RenderFrame(Engine& engine) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void RenderFrame(Engine&) override {}
};

}  // namespace engine
