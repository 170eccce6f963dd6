/*
 * Translates SDL events into the engine's keys, axes and pointer events, and drives the rumble of
 * the connected gamepads. Pump drains SDL's queue into Dispatch, which calls Translate to update
 * the Input and this object's own state, then carries out the returned Effect: quitting, pausing,
 * or opening and closing a controller. Attach comes first, as it starts controller support and
 * measures the window. Pointer positions depend on the measured pixel ratio and screen size, so
 * both are refreshed on each resize. Sticks and open controllers are kept by SDL's instance id,
 * fingers by SDL's finger id.
 */
#include "engine/platform/SdlInput.h"

#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

const char* const Horizontal = "Horizontal";
const char* const Vertical = "Vertical";

// By scancode, so movement sits under the same fingers on every keyboard layout.
std::optional<Key> KeyFor(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_F11: return Key::F11;
    default: return std::nullopt;
  }
}

// Either key of a side counts once: D and Right together give 1, D and Left give 0.
float KeyPair(const Input& input, Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
  const bool plus = input.GetKey(positive) || input.GetKey(positiveAlt);
  const bool minus = input.GetKey(negative) || input.GetKey(negativeAlt);
  return static_cast<float>(plus) - static_cast<float>(minus);
}

// Opposite keys held together cancel out.
void FeedKeyboardAxes(Input& input) {
  input.SetAxis(Horizontal, "keyboard", KeyPair(input, Key::D, Key::Right, Key::A, Key::Left));
  input.SetAxis(Vertical, "keyboard", KeyPair(input, Key::W, Key::Up, Key::S, Key::Down));
}

}  // namespace

SdlInput::SdlInput(SdlInputDef def) : _def(def) {}

SdlInput::~SdlInput() {
  // Controllers are closed before the subsystem they belong to shuts down. The quit balances a
  // successful start only, since SDL counts the starts of a subsystem.
  for (auto& [instance, controller] : _controllers) SDL_GameControllerClose(controller);
  if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Attach(Window& window, Input& input) { Attach(SDL_GetWindowFromID(window.Id()), input); }

void SdlInput::Attach(SDL_Window* window, Input& input) {
  _window = window;
  // Attaching again does not start the subsystem twice, but retries a start that failed. A failure
  // costs only the gamepads; keyboard, mouse and touch go on working.
  if (!_controllersStarted) {
    _controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_controllersStarted) Log::Warning(std::string("Input: no game controller support: ") + SDL_GetError());
  }
  // Without a window the pixel ratio and the screen size stay as they were.
  if (!_window) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  // AfterResize divides by this size, so it has to be set first.
  _windowSize = {width, height};
  AfterResize(input);
}

// Changes only the Input and this object's state; whatever needs the engine or opens a device is
// left to the caller through the returned Effect.
SdlInput::Effect SdlInput::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Effect::Quit;
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true, input);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false, input);
    case SDL_WINDOWEVENT:
      // Losing the focus and going to the background can both be reported for one switch;
      // SetPaused answers only the first with an effect.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return SetPaused(true, input);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return SetPaused(false, input);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _windowSize = {event.window.data1, event.window.data2};
        // An estimate from the last known ratio; Dispatch follows it with the drawable's real size
        // when there is a window.
        input.SetScreenSize(_windowSize * _pixelRatio);
      }
      return Effect::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0, input);
      return Effect::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive on their own; SDL's mouse copies of them would press everything twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return Effect::None;
      _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
      // SDL reports the mouse in window units, while pointers use drawable pixels. A 540 x 960
      // window with a 1080 x 1920 drawable has ratio 2, so a click at (100, 50) becomes (200,
      // 100).
      _mousePosition = glm::vec2(event.button.x, event.button.y) * _pixelRatio;
      input.PushPointer({_mouseDown ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0, _mousePosition});
      return Effect::None;
    }
    case SDL_MOUSEMOTION:
      // Only drags move a pointer, as with a finger; hovering means nothing on a phone UI.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return Effect::None;
      _mousePosition = glm::vec2(event.motion.x, event.motion.y) * _pixelRatio;
      input.PushPointer({PointerEvent::Type::Move, 0, _mousePosition});
      return Effect::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // These touches are SDL's copies of mouse events, which the mouse cases above already
      // handle.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return Effect::None;
      PushFinger(event.tfinger.fingerId, static_cast<int>(event.type), {event.tfinger.x, event.tfinger.y}, input);
      return Effect::None;
    case SDL_CONTROLLERAXISMOTION:
      TranslateStick(static_cast<uint32_t>(event.caxis.which), event.caxis.axis, event.caxis.value, input);
      return Effect::None;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      TranslateButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, input);
      return Effect::None;
    case SDL_CONTROLLERDEVICEADDED: return Effect::ControllerAdded;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Here "which" is the instance id, the key used for the sticks; in the added event it is a
      // device index.
      _sticks.erase(static_cast<uint32_t>(event.cdevice.which));
      // A removed pad sends no more motion, so its last deflection would otherwise stay on the
      // axes.
      FeedStick({0, 0}, input);
      return Effect::ControllerRemoved;
    default: return Effect::None;
  }
}

void SdlInput::TranslateKey(int scancode, bool down, bool repeat, Input& input) {
  if (repeat) return;
  const std::optional<Key> key = KeyFor(scancode);
  if (!key) return;
  input.SetKey(*key, down);
  // Recomputed from all held keys, so it must follow SetKey: letting go of D while Right is still
  // held keeps the axis at 1.
  FeedKeyboardAxes(input);
}

void SdlInput::TranslateButton(int button, bool down, Input& input) {
  if (button == SDL_CONTROLLER_BUTTON_A) input.SetKey(Key::Submit, down);
  if (button == SDL_CONTROLLER_BUTTON_BACK) input.SetKey(Key::Escape, down);
}

void SdlInput::TranslateStick(uint32_t pad, int axis, int16_t value, Input& input) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // An event carries a single axis, but the dead zone needs both, so the other one is remembered
  // for each pad. All pads feed the same "gamepad" source, and the one that moved last sets it.
  glm::vec2& stick = _sticks[pad];
  // The range is uneven: -32768 / 32767 falls just below -1 and is clamped.
  const float travel = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  (axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = travel;
  FeedStick(stick, input);
}

// A radial dead zone, rescaled so the stick still reaches every value just past its edge.
void SdlInput::FeedStick(glm::vec2 raw, Input& input) const {
  const float length = glm::length(raw);
  glm::vec2 stick{0, 0};
  // The second test prevents a division by zero for a centred stick when the dead zone is 0.
  if (length > _def.stickDeadZone && length > 0) {
    // With a dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner such as (1,
    // 1) has length 1.41 and is capped at 1, giving about (0.71, 0.71), so diagonals are no
    // stronger than straight pushes.
    const float scaled = std::min(1.0f, (length - _def.stickDeadZone) / (1 - _def.stickDeadZone));
    stick = raw * (scaled / length);
  }
  input.SetAxis(Horizontal, "gamepad", stick.x);
  input.SetAxis(Vertical, "gamepad", -stick.y);  // the stick's y grows downwards; the game's Vertical is forward
}

void SdlInput::PushFinger(int64_t finger, int type, glm::vec2 normalized, Input& input) {
  // SDL gives finger positions as fractions of the window, from 0 to 1, so they scale by the
  // screen size and not by the pixel ratio.
  const glm::vec2 position = normalized * input.ScreenSize();
  if (type == SDL_FINGERDOWN) {
    // The lowest free id, so the first finger on the glass is pointer 0 as the mouse is.
    int id = 0;
    // With pointers 0 and 1 down, lifting 0 frees that id for the next finger while 1 keeps its
    // own.
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& item) { return item.second.pointerId == id; })) {
      ++id;
    }
    _fingers[finger] = {id, position};
    input.PushPointer({PointerEvent::Type::Down, id, position});
    return;
  }
  auto it = _fingers.find(finger);
  // A finger let go by ReleasePointers may still move or lift afterwards; its Up has already been
  // sent, so the rest is ignored.
  if (it == _fingers.end()) return;
  // Remembered so that ReleasePointers can send an Up at the last known place.
  it->second.position = position;
  if (type == SDL_FINGERMOTION) {
    input.PushPointer({PointerEvent::Type::Move, it->second.pointerId, position});
    return;
  }
  input.PushPointer({PointerEvent::Type::Up, it->second.pointerId, position});
  _fingers.erase(it);
}

// A window that loses the focus never hears the release: let go of everything held.
void SdlInput::ReleasePointers(Input& input) {
  if (_mouseDown) input.PushPointer({PointerEvent::Type::Up, 0, _mousePosition});
  _mouseDown = false;
  for (const auto& [finger, state] : _fingers) input.PushPointer({PointerEvent::Type::Up, state.pointerId, state.position});
  _fingers.clear();
}

SdlInput::Effect SdlInput::SetPaused(bool paused, Input& input) {
  // Repeated reports of the same state have no effect, so the engine hears of each change once.
  if (paused == _paused) return Effect::None;
  _paused = paused;
  if (paused) ReleasePointers(input);
  return paused ? Effect::Pause : Effect::Resume;
}

void SdlInput::AfterResize(Input& input) {
  // A window without an area, as when minimised, would lead to a division by zero; the last ratio
  // is kept instead.
  if (!_window || _windowSize.x <= 0 || _windowSize.y <= 0) return;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  if (width <= 0 || height <= 0) return;
  // The ratio differs from 1 on high-density displays, where a window unit covers several pixels.
  _pixelRatio = glm::vec2(width, height) / _windowSize;
  input.SetScreenSize({width, height});
}

void SdlInput::Dispatch(const SDL_Event& event, Engine& engine) {
  Input& input = engine.GetInput();
  switch (Translate(event, input)) {
    case Effect::None:
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) AfterResize(input);
      return;
    case Effect::Quit: Application::Quit(); return;
    case Effect::Pause: engine.NotifyPause(true); return;
    case Effect::Resume: engine.NotifyPause(false); return;
    case Effect::ControllerAdded: {
      // SDL sends stick and button events only for opened controllers. The device index is good
      // just for opening; later events name the pad by its instance id, which is therefore the
      // map's key.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        Log::Warning(std::string("Input: game controller did not open: ") + SDL_GetError());
        return;
      }
      const auto instance = static_cast<uint32_t>(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
      // A pad already open (announced again) only gained a second reference: drop it.
      if (!_controllers.emplace(instance, controller).second) {
        SDL_GameControllerClose(controller);
        return;
      }
      const char* name = SDL_GameControllerName(controller);
      Log::Info(std::string("Input: game controller ") + (name ? name : "(unnamed)"));
      return;
    }
    case Effect::ControllerRemoved: {
      auto it = _controllers.find(static_cast<uint32_t>(event.cdevice.which));
      if (it == _controllers.end()) return;
      // The map holds plain pointers, so erasing an entry alone would not close the controller.
      // Translate has already dropped the pad's stick.
      SDL_GameControllerClose(it->second);
      _controllers.erase(it);
      return;
    }
  }
}

// Both motors at full strength; a pad without them ignores it.
void SdlInput::Rumble(int milliseconds) {
  // A negative duration becomes 0, which also sets the strength to 0 and so stops the motors.
  const auto duration = static_cast<Uint32>(std::max(0, milliseconds));
  const Uint16 strength = duration > 0 ? 0xFFFF : 0;
  for (auto& [instance, controller] : _controllers) SDL_GameControllerRumble(controller, strength, strength, duration);
}

void SdlInput::Pump(Engine& engine) {
  // Takes every waiting event in one call, so a quick press and release can both land in the same
  // frame; Input keeps the two edges apart.
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event, engine);
}

}  // namespace engine
