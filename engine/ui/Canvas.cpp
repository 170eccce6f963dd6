/*
 * Converts between canvas units and window pixels and registers the canvas with UiSystem while it
 * is enabled. Size and both conversions derive from ScaleFactor, computed afresh from the window
 * size on each call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor() const {
  const glm::vec2 screen = Input::Current().ScreenSize();
  if (screen.x <= 0 || screen.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1.0f;
  // Blending on a log scale keeps a 2x wider and 2x shorter window at scale 1, not 1.25.
  const float logWidth = std::log2(screen.x / _referenceResolution.x);
  // At match 0.5 a window of half the reference width and equal height gives logs -1 and 0, so the
  // scale is 2^-0.5, about 0.71.
  const float logHeight = std::log2(screen.y / _referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

glm::vec2 Canvas::Size() const { return Input::Current().ScreenSize() / ScaleFactor(); }

// Flips y in pixels after scaling: at scale 2 in a window 1000 high, canvas (10, 100) becomes (20,
// 800).
glm::vec2 Canvas::CanvasToWindow(glm::vec2 canvasPoint) const {
  const float scale = ScaleFactor();
  return {canvasPoint.x * scale, Input::Current().ScreenSize().y - canvasPoint.y * scale};
}

glm::vec2 Canvas::WindowToCanvas(glm::vec2 windowPoint) const {
  const float scale = ScaleFactor();
  return {windowPoint.x / scale, (Input::Current().ScreenSize().y - windowPoint.y) / scale};
}

void Canvas::OnEnable() { Engine::Current().System<UiSystem>().Register(*this); }

void Canvas::OnDisable() {
  if (Engine* engine = Engine::TryCurrent()) engine->System<UiSystem>().Unregister(*this);
}

}  // namespace engine
