#pragma once
// What a UI component implements to receive pointer presses. The UI system sends each press to
// the first handler found from the topmost hit graphic up through its ancestors; that handler
// then gets the whole gesture (up, click, drags), wherever the pointer goes.

#include <glm/vec2.hpp>

namespace engine {

struct PointerData {
  int pointerId = 0;
  glm::vec2 position{0.0f};       // window pixels, origin at the top left
  glm::vec2 pressPosition{0.0f};  // where this gesture went down
  glm::vec2 delta{0.0f};          // since the previous event of this gesture
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerData& /*data*/) {}
  virtual void OnPointerUp(const PointerData& /*data*/) {}
  // Up over the same handler that took the down.
  virtual void OnPointerClick(const PointerData& /*data*/) {}
  // Drags reach only handlers that want them; the others just see down, up and click.
  virtual bool HandlesDrag() const { return false; }
  virtual void OnBeginDrag(const PointerData& /*data*/) {}
  virtual void OnDrag(const PointerData& /*data*/) {}
  virtual void OnEndDrag(const PointerData& /*data*/) {}
};

}  // namespace engine
