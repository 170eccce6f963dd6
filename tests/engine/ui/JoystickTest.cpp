/*
 * Checks that the on-screen joystick turns a drag into the Horizontal and Vertical input axes. A
 * press inside the touch area puts the base under the finger, moves set the axes from the offset
 * divided by the radius, and release or deactivation returns them to zero. The draw list tells
 * whether the stick is visible.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets/Joystick.h"
#include "tests/engine/ui/UiFixture.h"

using Type = engine::PointerEvent::Type;

namespace {

class JoystickTest : public test::UiFixture {
 protected:
  void SetUp() override {
    // The base setup comes first: Box needs the canvas it creates.
    UiFixture::SetUp();
    // The lower half of the screen is the touch area.
    engine::GameObject* area = Box("TouchArea", {540, 480}, {1080, 960});
    joystick = area->AddComponent<engine::Joystick>();
    joystick->SetRadius(100);
    joystick->OnPointerUpEvent.Subscribe([this] { ++releases; });
  }

  glm::vec2 Axes() { return {Input().GetAxis("Horizontal"), Input().GetAxis("Vertical")}; }

  engine::Joystick* joystick = nullptr;
  int releases = 0;
};

TEST_F(JoystickTest, ADragFromWhereTheFingerLandsFeedsTheAxes) {
  Pointer(Type::Down, {300, 400});
  EXPECT_TRUE(joystick->IsHeld());
  EXPECT_EQ(joystick->BasePosition(), glm::vec2(300, 400)) << "the base floats to the finger";
  EXPECT_EQ(Axes(), glm::vec2(0, 0));

  // 50 units right of the base over a radius of 100 gives 0.5.
  Pointer(Type::Move, {350, 400});
  EXPECT_NEAR(Axes().x, 0.5f, 1e-4f);
  Pointer(Type::Move, {300, 700});
  EXPECT_NEAR(Axes().y, 1.0f, 1e-4f) << "up on screen is forward, clamped to the radius";
  EXPECT_EQ(joystick->KnobPosition(), glm::vec2(300, 500));
  // The offset (-100, -100) is about 141 long, so it is scaled back to the radius and each axis
  // reads -100 / 141 = -0.7071.
  Pointer(Type::Move, {200, 300});
  EXPECT_NEAR(Axes().x, -0.7071f, 1e-3f);
  EXPECT_NEAR(Axes().y, -0.7071f, 1e-3f);

  engine::UiDrawList list;
  Ui().BuildDrawList(list);
  EXPECT_EQ(list.commands.size(), 2u) << "base and knob while held";

  Pointer(Type::Up, {200, 300});
  EXPECT_FALSE(joystick->IsHeld());
  EXPECT_EQ(Axes(), glm::vec2(0, 0));
  EXPECT_EQ(releases, 1);
  Ui().BuildDrawList(list);
  EXPECT_TRUE(list.commands.empty()) << "nothing shows at rest";
}

TEST_F(JoystickTest, OtherSourcesStillDriveTheAxesAndPressesOutsideAreIgnored) {
  // Axis values are set under a source name, so the keyboard can drive the axis while the joystick
  // is idle.
  Input().SetAxis("Horizontal", "keyboard", -1);
  EXPECT_EQ(Axes().x, -1);
  Pointer(Type::Down, {540, 1500});  // upper half: not the touch area
  EXPECT_FALSE(joystick->IsHeld());

  joystick->SetStickPosition({-1, 0});
  engine::UiDrawList list;
  Ui().BuildDrawList(list);
  EXPECT_EQ(list.commands.size(), 2u) << "a stick moved by the keyboard shows at rest position";
}

TEST_F(JoystickTest, DisablingWhileHeldReleasesTheAxes) {
  Pointer(Type::Down, {300, 400});
  Pointer(Type::Move, {400, 400});
  EXPECT_EQ(Axes().x, 1);
  // No Up event arrives here, so deactivation itself has to clear the axes and the held state.
  joystick->GetGameObject().SetActive(false);
  EXPECT_EQ(Axes(), glm::vec2(0, 0));
  EXPECT_FALSE(joystick->IsHeld());
}

}  // namespace
