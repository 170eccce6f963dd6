/*
 * Checks how SDL events become engine input, using events built by hand so that no window, pad or
 * touch screen is needed. Most tests pass them to SdlInput::Translate and then ask an Input for
 * its axes, keys or pointer events. Key presses and pointer events belong to a frame, so tests
 * call EndFrame to separate what came before from what they check. The last tests use Dispatch
 * with a whole engine, where focus and quit events reach components and the application.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestApp.h"

using engine::Input;
using engine::Key;
using engine::PointerEvent;
using engine::SdlInput;

namespace {

// The braces zero the whole event, here and in the builders below, so fields a test leaves out
// have a known value.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = code;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// travel runs from -1 to 1 and is scaled to SDL's 16-bit range: 0.6 becomes 19660. Anything beyond
// that range would not fit the Sint16. The default pad id, 7, is also the one PadButton uses.
SDL_Event StickEvent(SDL_GameControllerAxis axis, float travel, SDL_JoystickID pad = 7) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = static_cast<Sint16>(travel * 32767);
  return event;
}

SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = 7;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// x and y are fractions of the window from 0 to 1, as SDL gives them for touches, whereas the
// mouse builders take pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// which tells a real mouse, 0 here, from SDL_TOUCH_MOUSEID, the id SDL gives to mouse events it
// makes from touches.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// For a size change, data1 is the new width and data2 the new height.
SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

// The release cases need the state of each key and not just of each direction: with W and Up held,
// letting go of W must leave 1, and with A and Right held, letting go of A must turn 0 into 1.
TEST(SdlInputTest, MovementKeysFeedTheAxesAndOppositeKeysCancel) {
  struct Case {
    const char* what;
    std::vector<std::pair<SDL_Scancode, bool>> presses;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {"W is forward", {{SDL_SCANCODE_W, true}}, 0, 1},
      {"arrows like WASD", {{SDL_SCANCODE_LEFT, true}, {SDL_SCANCODE_DOWN, true}}, -1, -1},
      {"A and D cancel", {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_D, true}}, 0, 0},
      {"S and Up cancel", {{SDL_SCANCODE_S, true}, {SDL_SCANCODE_UP, true}}, 0, 0},
      {"releasing one of two keys for one direction keeps it",
       {{SDL_SCANCODE_W, true}, {SDL_SCANCODE_UP, true}, {SDL_SCANCODE_W, false}},
       0,
       1},
      {"releasing the opposite key restores the direction",
       {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_RIGHT, true}, {SDL_SCANCODE_A, false}},
       1,
       0},
      {"everything released is centred", {{SDL_SCANCODE_D, true}, {SDL_SCANCODE_D, false}}, 0, 0},
  };
  // Input and SdlInput are new for each case, so no held key carries over into the next.
  for (const Case& c : cases) {
    Input input;
    SdlInput sdl;
    for (const auto& [code, down] : c.presses) sdl.Translate(KeyEvent(code, down), input);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.horizontal) << c.what;
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), c.vertical) << c.what;
  }
}

TEST(SdlInputTest, KeysAndPadButtonsMapToEngineKeys) {
  struct Case {
    SDL_Event press;
    Key key;
  };
  const Case cases[] = {
      {KeyEvent(SDL_SCANCODE_ESCAPE, true), Key::Escape},
      {KeyEvent(SDL_SCANCODE_AC_BACK, true), Key::Escape},
      {KeyEvent(SDL_SCANCODE_KP_ENTER, true), Key::Enter},
      {KeyEvent(SDL_SCANCODE_F, true), Key::F},
      {KeyEvent(SDL_SCANCODE_F11, true), Key::F11},
      {PadButton(SDL_CONTROLLER_BUTTON_A, true), Key::Submit},
      {PadButton(SDL_CONTROLLER_BUTTON_BACK, true), Key::Escape},
  };
  for (const Case& c : cases) {
    Input input;
    SdlInput sdl;
    sdl.Translate(c.press, input);
    EXPECT_TRUE(input.GetKeyDown(c.key)) << static_cast<int>(c.key);
  }

  Input input;
  SdlInput sdl;
  sdl.Translate(KeyEvent(SDL_SCANCODE_ESCAPE, true), input);
  // Ends the frame of the first press, so a key-down seen after this could come only from the
  // repeat event.
  input.EndFrame();
  sdl.Translate(KeyEvent(SDL_SCANCODE_ESCAPE, true, true), input);
  EXPECT_FALSE(input.GetKeyDown(Key::Escape)) << "a held key's auto-repeat is not a new press";
  // No press came before this release, so it checks that an unmatched one leaves the key up.
  sdl.Translate(PadButton(SDL_CONTROLLER_BUTTON_A, false), input);
  EXPECT_FALSE(input.GetKey(Key::Submit));
}

TEST(SdlInputTest, LeftStickHasARadialDeadZoneAndForwardIsUp) {
  struct Case {
    float x, y;  // raw stick travel, y down as SDL reports it
    float horizontal, vertical;
  };
  const Case cases[] = {
      {0.1f, 0.1f, 0, 0},    // inside the dead zone
      {0.14f, 0.14f, 0, 0},  // each axis small, the length (0.198) still inside
      {1, 0, 1, 0},          // full travel reads 1
      {0, -1, 0, 1},         // pushed away from the player is forward
      {0.6f, 0, 0.5f, 0},    // rescaled past the edge: (0.6 - 0.2) / 0.8
      {-0.6f, 0, -0.5f, 0},
  };
  for (const Case& c : cases) {
    Input input;
    SdlInput sdl;
    // SDL reports each stick axis in its own event, so the translator has to remember the other
    // axis to work out the stick's length. The tolerance below absorbs the rounding to 16 bits.
    sdl.Translate(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, c.x), input);
    sdl.Translate(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, c.y), input);
    EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-3) << c.x << ", " << c.y;
    EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-3) << c.x << ", " << c.y;
  }
}

TEST(SdlInputTest, TheStrongestSourceDrivesAnAxis) {
  Input input;
  SdlInput sdl;
  sdl.Translate(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, -0.6f), input);
  input.SetAxis("Horizontal", "joystick", 0.3f);  // the on-screen joystick
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-3);

  sdl.Translate(KeyEvent(SDL_SCANCODE_D, true), input);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);
  sdl.Translate(KeyEvent(SDL_SCANCODE_D, false), input);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-3);

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // Must match the pad id that StickEvent used, as the axis to let go of belongs to that pad.
  removed.cdevice.which = 7;
  EXPECT_EQ(sdl.Translate(removed, input), SdlInput::Effect::ControllerRemoved);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.3f) << "an unplugged pad lets go of the axis";
}

class SdlPointerTest : public ::testing::Test {
 protected:
  void Feed(const SDL_Event& event) { sdl.Translate(event, input); }
  // Copies the events before EndFrame clears them, so each call returns what was fed since the
  // last one.
  std::vector<PointerEvent> Take() {
    std::vector<PointerEvent> events = input.PointerEvents();
    input.EndFrame();
    return events;
  }

  Input input;  // 540 x 960 until a resize
  SdlInput sdl;
};

// Seven events go in and four come out, since the three carrying SDL_TOUCH_MOUSEID are dropped. On
// the 540 x 960 screen, (0.5, 0.25) becomes (270, 240), and 0.6 across becomes 324.
TEST_F(SdlPointerTest, TouchesBecomePointersAndSdlsMouseCopiesOfThemAreIgnored) {
  Feed(FingerEvent(SDL_FINGERDOWN, 100, 0.5f, 0.25f));
  Feed(MouseButton(true, 270, 240, SDL_TOUCH_MOUSEID));
  Feed(FingerEvent(SDL_FINGERDOWN, 200, 0.1f, 0.1f));
  Feed(FingerEvent(SDL_FINGERMOTION, 100, 0.6f, 0.25f));
  Feed(MouseMotion(324, 240, SDL_TOUCH_MOUSEID));
  Feed(FingerEvent(SDL_FINGERUP, 100, 0.6f, 0.25f));
  Feed(MouseButton(false, 324, 240, SDL_TOUCH_MOUSEID));
  const std::vector<PointerEvent> events = Take();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
  EXPECT_EQ(events[0].pointerId, 0);
  EXPECT_EQ(events[0].position, glm::vec2(270, 240)) << "normalized touch times the screen size";
  EXPECT_EQ(events[1].pointerId, 1) << "a second finger gets its own pointer";
  EXPECT_EQ(events[2].type, PointerEvent::Type::Move);
  EXPECT_EQ(events[2].position, glm::vec2(324, 240));
  EXPECT_EQ(events[3].type, PointerEvent::Type::Up);
  EXPECT_EQ(events[3].pointerId, 0);

  // Finger 200 is still down and holds pointer 1, so the new finger takes the freed 0.
  Feed(FingerEvent(SDL_FINGERDOWN, 300, 0.5f, 0.5f));
  ASSERT_EQ(Take().at(0).pointerId, 0) << "a lifted finger's pointer id is free again";

  Feed(FingerEvent(SDL_FINGERDOWN, 400, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(Take().empty()) << "touches SDL makes up from the mouse are ignored too";
}

TEST_F(SdlPointerTest, TheLeftMouseButtonDragsPointerZero) {
  Feed(MouseMotion(10, 10));  // hovering
  Feed(MouseButton(true, 10, 10, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(Take().empty());

  // Four events give three: the motion after the release is hovering again and is not reported.
  Feed(MouseButton(true, 10, 20));
  Feed(MouseMotion(30, 40));
  Feed(MouseButton(false, 30, 40));
  Feed(MouseMotion(50, 50));
  const std::vector<PointerEvent> events = Take();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
  EXPECT_EQ(events[0].position, glm::vec2(10, 20));
  EXPECT_EQ(events[1].type, PointerEvent::Type::Move);
  EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
  EXPECT_EQ(events[2].pointerId, 0);
}

TEST_F(SdlPointerTest, AResizeSetsTheScreenSizeTouchesScaleTo) {
  Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720));
  EXPECT_EQ(input.ScreenSize(), glm::vec2(1280, 720));
  // Half of 1280 x 720 is (640, 360); with the starting size it would have been (270, 480).
  Feed(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  EXPECT_EQ(Take().at(0).position, glm::vec2(640, 360));
}

class PauseProbe : public engine::Component {
 public:
  explicit PauseProbe(std::vector<bool>& seen) : _seen(seen) {}

 protected:
  void OnApplicationPause(bool paused) override { _seen.push_back(paused); }

 private:
  std::vector<bool>& _seen;
};

TEST(SdlInputDispatchTest, FocusPausesOnceAndLetsGoOfHeldPointers) {
  // Declared before app so that it is destroyed after it, because the probe in the scene keeps a
  // reference to it.
  std::vector<bool> seen;
  test::TestApp app;
  app.LoadScene("s", [&](engine::Scene& scene) { scene.CreateObject("probe")->AddComponent<PauseProbe>(seen); });
  SdlInput sdl;
  Input& input = app.GetEngine().GetInput();

  sdl.Dispatch(MouseButton(true, 5, 5), app.GetEngine());
  // Drops the Down event, so the single event checked later is the Up that losing focus sent for
  // the held button.
  input.EndFrame();
  sdl.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), app.GetEngine());
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  sdl.Dispatch(background, app.GetEngine());
  EXPECT_EQ(seen, std::vector<bool>{true}) << "a second pause signal while paused is not news";
  EXPECT_TRUE(sdl.Paused());
  ASSERT_EQ(input.PointerEvents().size(), 1u);
  EXPECT_EQ(input.PointerEvents()[0].type, PointerEvent::Type::Up);

  // Two signals began the pause, but one focus gain ends it: pausing is a single state and not a
  // count.
  sdl.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), app.GetEngine());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(SdlInputDispatchTest, ClosingTheWindowAsksTheAppToQuit) {
  test::TestApp app;
  SdlInput sdl;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  sdl.Dispatch(quit, app.GetEngine());
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The request is kept by Application and not by this app object, so left set it would still be
  // seen by later tests in the same process.
  engine::Application::ClearQuitRequest();
}

}  // namespace
