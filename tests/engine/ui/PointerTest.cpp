/*
 * Drives the UI's pointer handling from outside by building small scenes, sending presses or raw
 * pointer events, and checking which widget reacted. Positions are given in canvas units with y
 * upwards, and Px flips them into window pixels before they reach UiSystem. A press goes to the
 * topmost hit, so creation order among siblings and the sort order of canvases decide the results.
 * Clicks are counted through subscribed handlers, and refused clicks by button are also checked
 * through the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Button;
using Type = engine::PointerEvent::Type;

namespace {

class PointerTest : public test::UiFixture {
 protected:
  // The handler keeps a reference to the counter, so the counter must outlive every later click.
  // The Image that Add puts on the object matters as much as the Button, since later tests rely on
  // it still covering what lies below when the button itself refuses clicks.
  Button* CountedButton(const std::string& name, glm::vec2 center, glm::vec2 size, int& clicks,
                        engine::Transform* parent = nullptr) {
    auto* button = Add<Button>(name, center, size, parent);
    button->OnClick.Subscribe([&clicks] { ++clicks; });
    return button;
  }
};

// The four buttons overlap, and each press moves outside the one that took the press before. At
// (540, 1000) all four are hit; (540, 920) is below OverlayButton, which starts at y 975; (400,
// 960) is left of Front, which starts at x 440; (100, 960) is left of Back, which starts at x 340,
// and leaves only UnderButton.
TEST_F(PointerTest, TheTopmostHitTakesThePress) {
  int back = 0, front = 0, overlay = 0;
  CountedButton("Back", {540, 960}, {400, 400}, back);
  CountedButton("Front", {540, 960}, {200, 200}, front);  // a later sibling draws over
  engine::Canvas* top = NewCanvas("Overlay", 5);
  CountedButton("OverlayButton", {540, 1000}, {100, 50}, overlay, &top->GetTransform());
  engine::Canvas* low = NewCanvas("Under", -1);  // enabled last, drawn first
  int under = 0;
  CountedButton("UnderButton", {540, 960}, {1000, 1000}, under, &low->GetTransform());

  Ui().PressAt(Px({540, 1000}));
  Ui().PressAt(Px({540, 920}));
  Ui().PressAt(Px({400, 960}));
  Ui().PressAt(Px({100, 960}));
  EXPECT_EQ(overlay, 1) << "higher sort order is on top";
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(PointerTest, CanvasGroupsLetPressesThroughOrBlockThemWithoutClicking) {
  int below = 0, inside = 0;
  CountedButton("Below", {540, 960}, {400, 400}, below);
  engine::GameObject* panel = Box("Panel", {540, 960}, {400, 400});
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // Children are placed from the panel's bottom left corner, which is at (340, 760), so (200, 200)
  // lands on (540, 960) and Inside covers Below exactly.
  CountedButton("Inside", {200, 200}, {400, 400}, inside, &panel->GetTransform());

  group->SetBlocksRaycasts(false);
  Ui().PressAt(Px({540, 960}));
  EXPECT_EQ(below, 1) << "a group that does not block lets the press through";
  EXPECT_EQ(inside, 0);

  // Blocking has to be on again before interactability is tested, because otherwise the press
  // would pass through to Below and say nothing about a covered button.
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Ui().PressAt(Px({540, 960}));
  EXPECT_EQ(inside, 0) << "not interactable: no click";
  EXPECT_EQ(below, 1) << "but the panel still covers what lies below";
  EXPECT_FALSE(Ui().FindButton("Inside")->IsInteractable());
}

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheSameButton) {
  int a = 0, b = 0;
  CountedButton("A", {300, 960}, {200, 200}, a);
  Button* buttonB = CountedButton("B", {700, 960}, {200, 200}, b);
  Pointer(Type::Down, {300, 960});
  EXPECT_TRUE(Ui().FindButton("A")->IsPressed());
  // B spans x 600 to 800, so the finger goes up over a button that never saw it go down. Neither
  // gets a click, and A must also drop its pressed state.
  Pointer(Type::Move, {700, 960});
  Pointer(Type::Up, {700, 960});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(Ui().FindButton("A")->IsPressed());

  // Two fingers at once keep their gestures apart.
  Pointer(Type::Down, {300, 960}, 1);
  Pointer(Type::Down, {700, 960}, 2);
  // The second finger lifts first. If one pressed button were kept for all pointers instead of one
  // per id, the second press would replace the first and A would miss its click.
  Pointer(Type::Up, {700, 960}, 2);
  Pointer(Type::Up, {300, 960}, 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  // Events queued in the input state are delivered by the frame.
  Input().PushPointer({Type::Down, 0, Px({700, 960})});
  Input().PushPointer({Type::Up, 0, Px({700, 960})});
  // Both events wait for the same step, so a tap that begins and ends within one frame must still
  // count as a click.
  app.Step();
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(buttonB->IsInteractable());
}

TEST_F(PointerTest, NonInteractableDisabledAndInactiveButtonsDoNotClick) {
  struct Case {
    const char* what;
    void (*disable)(Button&);
    int clicksBelow;  // whether the press falls through to the button below
  };
  // The first two cases leave the object and its Image active, so the top button still takes the
  // hit and Below gets nothing. Deactivating the object removes the Image from the hit test too,
  // and the press reaches Below.
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, 0},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }, 0},
      {"object inactive", [](Button& b) { b.GetGameObject().SetActive(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own application, so a button disabled by one case cannot affect the next.
    test::TestApp local;
    local.GetEngine().GetInput().SetScreenSize({1080, 1920});
    auto& ui = local.GetEngine().System<engine::UiSystem>();
    int below = 0, clicks = 0;
    Button* button = nullptr;
    local.LoadScene("s", [&](engine::Scene& s) {
      auto* root = engine::CreateUiObject(s, "Canvas");
      root->AddComponent<engine::Canvas>();
      // Top is created last, so it draws over Below, and the button pointer set in the loop ends
      // up on Top, the one that the case then disables.
      for (const char* name : {"Below", "Top"}) {
        auto* object = engine::CreateUiObject(s, name, &root->GetTransform());
        object->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {200, 200});
        object->AddComponent<engine::Image>();
        button = object->AddComponent<Button>();
        button->OnClick.Subscribe([&below, &clicks, name] { ++(std::string(name) == "Top" ? clicks : below); });
      }
    });
    c.disable(*button);
    // No Px is needed here: the point is the centre of the window, and flipping y gives 1920 - 960
    // = 960 again.
    ui.PressAt({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, c.clicksBelow);
    engine::LogCapture capture;
    EXPECT_FALSE(ui.Click(*button));
  }
}

TEST_F(PointerTest, ButtonsAreFoundByNameAndClickedThroughTheHitTest) {
  int play = 0;
  CountedButton("ButtonPlay", {540, 300}, {300, 120}, play);
  ASSERT_NE(Ui().FindButton("ButtonPlay"), nullptr);
  EXPECT_TRUE(Ui().Click(*Ui().FindButton("ButtonPlay")));
  EXPECT_EQ(play, 1);

  int cover = 0;
  // Cover is a later sibling that spans y 100 to 500 over the full width, so it hides all of
  // ButtonPlay, which spans y 240 to 360.
  CountedButton("Cover", {540, 300}, {1080, 400}, cover);
  engine::LogCapture capture;
  EXPECT_FALSE(Ui().Click(*Ui().FindButton("ButtonPlay"))) << "a covered button cannot be pressed";
  EXPECT_EQ(play, 1);
  EXPECT_TRUE(capture.Contains("covered by Cover"));

  canvas->GetGameObject().SetActive(false);
  EXPECT_EQ(Ui().FindButton("ButtonPlay"), nullptr) << "only active canvases are searched";
}

TEST_F(PointerTest, ReachableButtonsAreThoseAClickByNamePressesInReadingOrder) {
  int clicks = 0;
  CountedButton("Bottom", {540, 200}, {300, 120}, clicks);
  CountedButton("Right", {800, 1500}, {300, 120}, clicks);
  CountedButton("Left", {200, 1500.2f}, {300, 120}, clicks);  // the same row, a hair lower
  CountedButton("Covered", {540, 960}, {300, 120}, clicks);
  // An Image without a Button is enough to cover a button and make it unreachable.
  Box("Cover", {540, 960}, {400, 200})->AddComponent<engine::Image>();
  CountedButton("Locked", {540, 700}, {300, 120}, clicks)->SetInteractable(false);
  // Two of one name: a click by name finds the first, which lies under the dialog.
  CountedButton("Twin", {540, 1200}, {300, 120}, clicks);
  // This Twin is uncovered but is still left out of the list, because a click by name would go to
  // the first Twin, which Close covers.
  CountedButton("Twin", {540, 400}, {300, 120}, clicks);
  engine::Canvas* dialog = NewCanvas("Dialog", 5);
  CountedButton("Close", {540, 1200}, {400, 120}, clicks, &dialog->GetTransform());

  std::vector<std::string> names;
  for (Button* button : Ui().ReachableButtons()) names.push_back(button->GetGameObject().Name());
  // Order runs from the top of the screen down and from left to right within a row: the row near y
  // 1500, then Close at 1200, then Bottom at 200.
  EXPECT_EQ(names, (std::vector<std::string>{"Left", "Right", "Close", "Bottom"}));

  engine::LogCapture capture;
  for (const char* name : {"Left", "Right", "Close", "Bottom"}) EXPECT_TRUE(Ui().Click(*Ui().FindButton(name))) << name;
  for (const char* name : {"Covered", "Locked", "Twin"}) EXPECT_FALSE(Ui().Click(*Ui().FindButton(name))) << name;
  // All the buttons share one counter, so 4 shows that the four reachable ones clicked once each
  // and that the three refused clicks fired no handler.
  EXPECT_EQ(clicks, 4);
}

TEST_F(PointerTest, ARefusedClickRetriedEveryFrameWarnsOnceForEachNewReason) {
  int clicks = 0;
  Button* next = CountedButton("ButtonNext", {540, 300}, {300, 120}, clicks);
  next->SetInteractable(false);
  engine::LogCapture capture;
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(Ui().Click(*next));
  EXPECT_EQ(capture.Count("UI click"), 1);
  // Asking is silent: the count of 2 after the next refusal leaves no room for a message from this
  // query.
  EXPECT_FALSE(Ui().IsClickable(*next));

  next->SetInteractable(true);
  engine::GameObject* cover = Box("Cover", {540, 300}, {400, 200});
  cover->AddComponent<engine::Image>();
  EXPECT_FALSE(Ui().Click(*next));
  EXPECT_EQ(capture.Count("UI click"), 2) << "a new reason is told";

  cover->SetActive(false);
  EXPECT_TRUE(Ui().IsClickable(*next));
  EXPECT_TRUE(Ui().Click(*next));
  // This is the reason already told at the start, yet it is counted again, so a reason is not
  // silenced for good once it has been logged.
  next->SetInteractable(false);
  EXPECT_FALSE(Ui().Click(*next));
  EXPECT_EQ(capture.Count("UI click"), 3) << "a refusal after a click is news again";
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesFlipOnClickAndGroupsKeepOneOn) {
  auto* groupObject = Box("Group", {540, 960}, {600, 200});
  auto* group = groupObject->AddComponent<engine::ToggleGroup>();
  // The group's bottom left corner is at (240, 860), which puts First at (340, 960) and Second at
  // (640, 960), the points pressed below.
  engine::Toggle* first = Add<engine::Toggle>("First", {100, 100}, {150, 150}, &groupObject->GetTransform());
  engine::Toggle* second = Add<engine::Toggle>("Second", {400, 100}, {150, 150}, &groupObject->GetTransform());
  auto* check = Add<engine::Image>("Check", {0, 0}, {10, 10}, &first->GetTransform());
  first->SetCheckGraphic(check);
  std::vector<bool> changes;
  first->OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

  Ui().PressAt(Px({340, 960}));
  EXPECT_TRUE(first->IsOn());
  EXPECT_TRUE(check->Enabled());
  // First joins while it is on and Second while it is off, so the group starts with one toggle on
  // and the next press has something to turn off.
  first->SetGroup(group);
  second->SetGroup(group);
  Ui().PressAt(Px({640, 960}));
  EXPECT_TRUE(second->IsOn());
  EXPECT_FALSE(first->IsOn()) << "the group turns the others off";
  EXPECT_FALSE(check->Enabled());
  Ui().PressAt(Px({640, 960}));
  EXPECT_TRUE(second->IsOn()) << "the last one on stays on unless switching off is allowed";
  group->SetAllowSwitchOff(true);
  Ui().PressAt(Px({640, 960}));
  EXPECT_EQ(group->ActiveToggle(), nullptr);

  // The silent setter adds no entry, and SetIsOn then finds the toggle already on. The list keeps
  // only the press that turned First on and the group turning it off.
  first->SetIsOnWithoutNotify(true);
  first->SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "notified on changes only";
}

TEST_F(PointerTest, SlidersClampRoundAndFollowTheDrag) {
  auto* slider = Add<engine::Slider>("Slider", {540, 960}, {1000, 50});  // 40..1040
  auto* fill = engine::CreateUiObject(*scene, "Fill", &slider->GetTransform())->GetComponent<engine::RectTransform>();
  fill->SetSizeDelta({0, 0});
  slider->SetFillRect(fill);
  std::vector<float> changes;
  slider->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });

  slider->SetRange(0, 10);
  // 15 is clamped to 10 before it is stored and reported. The single entry in the list also shows
  // that SetRange sent no notification.
  slider->SetValue(15);
  EXPECT_EQ(slider->Value(), 10);
  slider->SetValue(10);
  EXPECT_EQ(changes, (std::vector<float>{10})) << "the same value again is no change";
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->Value(), 3);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.3f);

  // Rounding must be off for the drag, or 7.5 could not be reached.
  slider->SetWholeNumbers(false);
  // The track starts at x 40 and is 1000 wide, so x 240 gives (240 - 40) / 1000 = 0.2, which is 2
  // in the range 0 to 10. In the same way 790 gives 7.5, whatever y is, and 2000 lies past the end
  // and clamps to 10.
  Pointer(Type::Down, {240, 960});
  EXPECT_NEAR(slider->Value(), 2, 1e-4f) << "a press sets the value under the finger";
  Pointer(Type::Move, {790, 2000});
  EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f) << "dragging follows along the slider's axis only";
  Pointer(Type::Move, {2000, 960});
  EXPECT_EQ(slider->Value(), 10);
  Pointer(Type::Up, {2000, 960});

  slider->SetDirection(engine::SliderDirection::RightToLeft);
  slider->SetValue(2);
  // The fill now grows from the right edge, so a value of 2 out of 10 moves its left anchor to 1 -
  // 0.2 = 0.8.
  EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.8f);
}

TEST_F(PointerTest, TheBackKeyIsPressedInTheFrameItGoesDown) {
  EXPECT_FALSE(Ui().BackPressed());
  Input().SetKey(engine::Key::Escape, true);
  EXPECT_TRUE(Ui().BackPressed());
  // The key is never released, so the step only ends the frame in which it went down.
  app.Step();
  EXPECT_FALSE(Ui().BackPressed()) << "held is not pressed again";
}

}  // namespace
