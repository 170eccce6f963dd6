#pragma once
// Runs the screen UI each frame in the engine's Update phase: lays out the layout groups, sends
// this frame's pointer events to the topmost hit, and builds the draw list on request. Drawing
// order: canvases by sort order (then by when they were enabled), then each canvas depth first
// in sibling order; the last drawn is on top and is hit first.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class LayoutGroup;
class PointerHandler;

class UiSystem : public EngineSystem {
 public:
  void Update() override;
  void Shutdown() override;

  // Clears `list` and fills it with this frame's UI, back to front.
  void BuildDrawList(UiDrawList& list);
  // The back key (Escape, the device's and the gamepad's back button) went down this frame.
  bool BackPressed() const;

  // Sends one pointer event at once, as the frame would.
  void Dispatch(const PointerEvent& event);
  // A press and release at a window point, through the same hit test as the fingers; true
  // when a handler took it.
  bool PressAt(glm::vec2 windowPoint);
  // Presses the button's centre; false (with a warning) when it is not interactable there or
  // something else lies on top of it. A caller retrying the same refused click sees the warning
  // once, not once a frame.
  bool Click(Button& button);
  // Click would press it now.
  bool IsClickable(const Button& button);
  // The buttons that a click by name would press right now: interactable, on top at their
  // centre, and the first of their name. In screen order: top to bottom, then left to right.
  std::vector<Button*> ReachableButtons();
  // The first control of type T on an active object of that name, over the active canvases.
  template <class T>
  T* FindControl(std::string_view objectName) const;
  Button* FindButton(std::string_view objectName) const;

  // The topmost raycast target under a window point, or nullptr.
  Graphic* RaycastTop(glm::vec2 windowPoint) const;
  // The handler that a press on `hit` reaches.
  static PointerHandler* HandlerFor(Graphic* hit);
  void RefreshLayout();
  // Root canvases in drawing order.
  std::vector<Canvas*> Canvases() const;

  // Canvases and layout groups sign in and out as they are enabled and disabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(LayoutGroup& group);
  void Unregister(LayoutGroup& group);

 private:
  struct Gesture {
    Ref<Component> handler;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    bool dragging = false;
  };

  GameObject* FindObject(std::string_view name, const std::function<bool(GameObject&)>& accept) const;
  // Why a click on the button would not press it, or empty when it would; layout must be fresh.
  std::string ClickRefusal(const Button& button) const;

  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<LayoutGroup>> _layoutGroups;
  std::map<int, Gesture> _gestures;
  // The refused click warned about last, so that a retry does not warn again.
  Ref<Button> _lastRefused;
  std::string _lastRefusal;
};

template <class T>
T* UiSystem::FindControl(std::string_view objectName) const {
  GameObject* object = FindObject(objectName, [](GameObject& o) { return o.GetComponent<T>() != nullptr; });
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace engine
