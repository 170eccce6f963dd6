#pragma once
// Feeds SDL's events into the engine's input state: keyboard and gamepad become keys and the
// "Horizontal"/"Vertical" axes, mouse and touch become pointer events, window and app events
// pause, resume or quit. Only the app uses it; the game reads engine::Input.
//
// Quit (window closed, app terminating) asks Application::Quit(); the app loop then calls
// Engine::NotifyQuit once, the same way as for a quit the game asks for.

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

#include "engine/platform/DeviceServices.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace engine {

class Window;

class Engine;
class Input;

struct SdlInputDef {
  float stickDeadZone = 0.2f;  // share of the stick's full travel that reads as centred
};

// Also the desktop's vibrator: the rumble of every connected gamepad.
class SdlInput final : public RumbleMotor {
 public:
  // What an event asks of the app beyond the input state.
  enum class Effect { None, Quit, Pause, Resume, ControllerAdded, ControllerRemoved };

  explicit SdlInput(SdlInputDef def = {});
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Starts SDL's game controller support (plugged-in pads then arrive as added events) and
  // reads the window's sizes; `window` may be null (headless).
  void Attach(SDL_Window* window, Input& input);
  // The same for the engine's window, so the app never touches SDL itself.
  void Attach(Window& window, Input& input);

  // Turns one event into input state. Calls no SDL function, so tests feed hand-made events.
  Effect Translate(const SDL_Event& event, Input& input);
  // Translate, then carries out the effect: pause and resume on the engine, quit request,
  // opening and closing game controllers, the drawable size after a resize.
  void Dispatch(const SDL_Event& event, Engine& engine);
  // Dispatches every pending SDL event.
  void Pump(Engine& engine);

  bool Paused() const { return _paused; }

  bool Connected() const override { return !_controllers.empty(); }
  void Rumble(int milliseconds) override;

 private:
  void TranslateKey(int scancode, bool down, bool repeat, Input& input);
  void TranslateButton(int button, bool down, Input& input);
  void TranslateStick(uint32_t pad, int axis, int16_t value, Input& input);
  void FeedStick(glm::vec2 raw, Input& input) const;
  void PushFinger(int64_t finger, int type, glm::vec2 normalized, Input& input);
  void ReleasePointers(Input& input);
  Effect SetPaused(bool paused, Input& input);
  void AfterResize(Input& input);

  SdlInputDef _def;
  SDL_Window* _window = nullptr;
  bool _controllersStarted = false;
  bool _paused = false;
  bool _mouseDown = false;
  glm::vec2 _mousePosition{0, 0};
  glm::vec2 _windowSize{0, 0};
  glm::vec2 _pixelRatio{1, 1};  // drawable pixels per window coordinate (above 1 on high-density screens)
  struct Finger {
    int pointerId;
    glm::vec2 position;
  };
  std::map<int64_t, Finger> _fingers;     // by SDL finger id
  std::map<uint32_t, glm::vec2> _sticks;  // pad instance -> raw left stick, y down
  std::map<uint32_t, _SDL_GameController*> _controllers;
};

}  // namespace engine
