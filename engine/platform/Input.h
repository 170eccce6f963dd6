#pragma once
// The input state of the current frame: keys, named axes and pointer events. The platform layer
// (or the automation script) feeds it before the frame; edges are cleared at the frame's end.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class Key {
  Escape,  // also the device's back button and the gamepad's back button
  Enter,
  Space,
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  F,
  F11,
  Submit,  // the gamepad's A: presses the focused or default button of the topmost screen
};

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  int pointerId;       // 0 for the mouse, the finger's index for touches
  glm::vec2 position;  // window pixels, origin at the top left
};

class Input {
 public:
  static Input& Current();

  void SetKey(Key key, bool down);
  bool GetKey(Key key) const { return _held.count(key) > 0; }
  bool GetKeyDown(Key key) const { return _pressed.count(key) > 0; }
  bool GetKeyUp(Key key) const { return _released.count(key) > 0; }

  // Several sources may drive one axis (keyboard, gamepad, on-screen joystick); the axis reads
  // the value of largest magnitude among them, in [-1, 1].
  void SetAxis(const std::string& axis, const std::string& source, float value);
  float GetAxis(const std::string& axis) const;

  void PushPointer(const PointerEvent& event) { _pointerEvents.push_back(event); }
  const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }

  // The window's drawable size in pixels (the canvas scales to it).
  glm::vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(glm::vec2 size) { _screenSize = size; }

  // Called by the engine at the end of every frame.
  void EndFrame();

 private:
  std::set<Key> _held, _pressed, _released;
  std::map<std::string, std::map<std::string, float>> _axes;
  std::vector<PointerEvent> _pointerEvents;
  glm::vec2 _screenSize{540, 960};
};

}  // namespace engine
