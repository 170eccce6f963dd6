/*
 * Drives the screen manager through small probe screens that only count the calls made into them,
 * and checks showing, hiding, stacking, draw order and the back key. Each test starts with Build,
 * which registers the screen templates, loads a scene with a canvas and a GUIController, and looks
 * up the screens that the controller made; the pointers are null until then. The tests then call
 * the manager or press Escape, let frames or seconds pass, and compare counters, flags, scales and
 * alphas. Frames matter: some results are due at once, others only after a step or after an effect
 * has run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "game/ui/screens/ScreenWin.h"
#include "tests/support/TestApp.h"

using game::GUIController;
using game::GUIScreen;
using game::ScreenLayer;
using Effect = game::GUIScreen::EffectType;

namespace {

// A screen that counts the manager's calls into it.
class ProbeScreen : public GUIScreen {
 public:
  // Running totals that nothing resets, so a test compares sums: a screen shown twice is expected
  // at 2. Shows and hides need not pair up either, as a screen can be hidden without OnShow ever
  // having come.
  int shows = 0;
  int hides = 0;
  int effectEnds = 0;
  int backs = 0;

  // Only counts and does not call the base, so a back press leaves a probe shown and the same
  // screen can be checked afterwards.
  void BackButton() override { ++backs; }

 protected:
  void OnShow() override { ++shows; }
  void OnHide() override { ++hides; }
  void EndEffect() override { ++effectEnds; }
};
// The probes are separate classes because FoundScreen looks screens up by class; two screens of
// one class could not be told apart. ProbeA stays open for derivation so that ProbeSubA can test
// the exactness of the match.
class ProbeA : public ProbeScreen {};
class ProbeB final : public ProbeScreen {};
class ProbeC final : public ProbeScreen {};
// Never registered as a template, so looking it up must give null even though a ProbeA exists.
class ProbeSubA final : public ProbeA {};

// How one test screen is authored.
struct ProbeDef {
  // The tests fill these fields by position, so their order is part of how the cases read: {Popup,
  // None, None, false, false, true} sets only ignoreBackKey. The defaults give a plain screen that
  // appears and disappears without an effect.
  ScreenLayer layer = ScreenLayer::Main;
  Effect appear = Effect::None;
  Effect fade = Effect::None;
  bool panel = false;
  bool group = false;
  bool ignoreBackKey = false;
};

// Registers a builder that makes one screen of class T. Name and def are captured by copy because
// the builder runs later, while the scene loads, when the arguments of this call are gone.
template <class T>
void RegisterProbe(const std::string& name, ProbeDef def) {
  engine::Templates::Register(name, [name, def](engine::Transform* parent) {
    engine::GameObject* root = engine::CreateUiObject(name, parent);
    root->GetComponent<engine::RectTransform>()->Stretch();
    // Opaque at the start, so a fade without a canvas group has a graphic to work on; Visible()
    // reads this alpha back.
    root->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    auto* screen = root->AddComponent<T>();
    screen->SetScreenLayer(def.layer);
    screen->SetEffects(def.appear, def.fade);
    screen->SetIgnoreLastScreen(def.ignoreBackKey);
    if (def.group) screen->SetCanvasGroup(root->AddComponent<engine::CanvasGroup>());
    if (def.panel) {
      // A child of the screen's root, so an effect that scales the panel can be told from one that
      // scales the whole screen.
      engine::GameObject* panel = engine::CreateUiObject("Panel", &root->GetTransform());
      screen->SetPanelScreenTransform(panel->GetComponent<engine::RectTransform>());
    }
    return root;
  });
}

// A canvas whose manager builds the three probe screens (and an exit prompt) from templates.
class GUIControllerTest : public ::testing::Test {
 protected:
  // Screens that a test leaves out still exist with the default definition, so all four lookups
  // below must succeed in every test. The templates have to be registered before the scene loads,
  // because the controller is given their names inside the scene builder.
  void Build(ProbeDef a, ProbeDef b = {}, ProbeDef c = {}) {
    RegisterProbe<ProbeA>("GUIControllerTest.A", a);
    RegisterProbe<ProbeB>("GUIControllerTest.B", b);
    RegisterProbe<ProbeC>("GUIControllerTest.C", c);
    RegisterProbe<game::ScreenMessageExit>("GUIControllerTest.Exit", {ScreenLayer::Message, Effect::Scale, Effect::Scale, true});
    app.LoadScene("screens", [](engine::Scene& scene) {
      engine::GameObject* canvas = engine::CreateUiObject(scene, "Canvas");
      canvas->AddComponent<engine::Canvas>();
      canvas->AddComponent<GUIController>()->SetScreenTemplates(
          {"GUIControllerTest.A", "GUIControllerTest.B", "GUIControllerTest.C", "GUIControllerTest.Exit"});
    });
    gui = &GUIController::Instance();
    screenA = gui->FoundScreen<ProbeA>();
    screenB = gui->FoundScreen<ProbeB>();
    screenC = gui->FoundScreen<ProbeC>();
    exitPrompt = gui->FoundScreen<game::ScreenMessageExit>();
    ASSERT_TRUE(screenA && screenB && screenC && exitPrompt);
  }

  // Holds the key for one frame and releases it for another, so that a second call is a new press
  // and not the same one held on. One call therefore advances the app by two frames.
  void PressBack() {
    app.GetEngine().GetInput().SetKey(engine::Key::Escape, true);
    app.Step();
    app.GetEngine().GetInput().SetKey(engine::Key::Escape, false);
    app.Step();
  }

  // Not the same as IsShowed(): a screen that is disappearing is no longer shown but its object is
  // still active.
  static bool Active(const GUIScreen& screen) { return screen.GetGameObject().ActiveSelf(); }
  // Needs a screen built with panel = true, since the panel pointer is used without a check.
  static float PanelScale(const GUIScreen& screen) { return screen.PanelScreenTransform()->GetTransform().LocalScale().x; }

  test::TestApp app;
  GUIController* gui = nullptr;
  ProbeScreen* screenA = nullptr;
  ProbeScreen* screenB = nullptr;
  ProbeScreen* screenC = nullptr;
  game::ScreenMessageExit* exitPrompt = nullptr;
};

TEST_F(GUIControllerTest, TemplateScreensStartHiddenAndAreFoundByTheirExactClass) {
  Build({});
  EXPECT_FALSE(screenA->IsShowed());
  EXPECT_FALSE(Active(*screenA));
  EXPECT_EQ(screenA->GetTransform().Parent(), &gui->GetTransform());
  EXPECT_EQ(gui->FoundScreen<ProbeSubA>(), nullptr);
  EXPECT_EQ(gui->FoundScreen<ProbeScreen>(), nullptr) << "a base class does not match either";
  // The overload that takes a type at run time must agree with the template one.
  EXPECT_EQ(gui->FoundScreen(typeid(ProbeB)), screenB);
}

TEST_F(GUIControllerTest, AskingForAMissingScreenWarnsAndDoesNothing) {
  Build({});
  // Capturing starts after Build, so only the three calls below can add to the count: one warning
  // each from show, push and hide. The plain lookup at the end comes after the count.
  engine::LogCapture log;
  gui->ShowScreen<game::ScreenWin>(false);
  gui->PushScreen<game::ScreenWin>(true);
  gui->HideScreen<game::ScreenWin>();
  EXPECT_EQ(log.Count("Screen game::ScreenWin not found!"), 3);
  EXPECT_EQ(gui->CountScreenInStack(), 0);
  EXPECT_EQ(gui->FoundScreen<game::ScreenWin>(), nullptr);
}

TEST_F(GUIControllerTest, OnShowComesOneFrameLaterAndAReShowReplaysTheEffectAndOnShow) {
  Build({ScreenLayer::Main, Effect::Scale, Effect::Scale, true});
  gui->ShowScreen(screenA, false);
  EXPECT_TRUE(screenA->IsShowed());
  EXPECT_EQ(screenA->shows, 0);
  app.Step();
  EXPECT_EQ(screenA->shows, 1);
  // Longer than the appear effect, which the effect tests below expect to be over within 0.25
  // seconds.
  app.RunFor(0.3f);
  ASSERT_FLOAT_EQ(PanelScale(*screenA), 1.0f);
  EXPECT_EQ(screenA->effectEnds, 1);

  gui->ShowScreen(screenA, false);
  EXPECT_FLOAT_EQ(PanelScale(*screenA), 0.0f) << "the appear effect starts over";
  app.Step();
  EXPECT_EQ(screenA->shows, 2);
  app.RunFor(0.3f);
  EXPECT_FLOAT_EQ(PanelScale(*screenA), 1.0f);
  EXPECT_EQ(screenA->effectEnds, 2);
}

TEST_F(GUIControllerTest, AScreenHiddenBeforeTheNextFrameNeverGetsOnShow) {
  Build({});
  gui->ShowScreen(screenA, false);
  gui->HideScreen(screenA);
  // Two frames, one more than OnShow needs, so a call that was merely late would be seen too.
  app.Step(2);
  EXPECT_EQ(screenA->shows, 0);
  EXPECT_EQ(screenA->hides, 1);
}

struct EffectCase {
  const char* name;
  ProbeDef def;
  // In the table below this is 1 just for the cases that have a panel, and 0 for the others even
  // when they run an effect.
  int effectEnds;  // after the appear effect
};

// Found by GoogleTest through the argument type; it puts the case name in failure messages in
// place of raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class GUIControllerEffectTest : public GUIControllerTest, public ::testing::WithParamInterface<EffectCase> {
 protected:
  // What the effect drives: the group alpha, the graphics' alpha or the scale.
  float Visible() const {
    // The group is tested first because the group case also uses Effect::Alpha, and there the
    // image's own alpha is not what fades. A screen without an effect falls through to its own
    // scale, which is expected to stay 1.
    const ProbeDef& def = GetParam().def;
    if (def.group) return screenA->GetCanvasGroup()->Alpha();
    if (def.appear == Effect::Alpha) return screenA->GetComponent<engine::Image>()->GetColor().a;
    const engine::Transform& scaled = def.panel ? screenA->PanelScreenTransform()->GetTransform() : screenA->GetTransform();
    return scaled.LocalScale().x;
  }
};

INSTANTIATE_TEST_SUITE_P(
    Effects, GUIControllerEffectTest,
    ::testing::Values(EffectCase{"None", {ScreenLayer::Main, Effect::None, Effect::None}, 0},
                      EffectCase{"WholeScreenScale", {ScreenLayer::Main, Effect::Scale, Effect::Scale}, 0},
                      EffectCase{"PanelScale", {ScreenLayer::Main, Effect::Scale, Effect::Scale, true}, 1},
                      EffectCase{"GraphicsFade", {ScreenLayer::Main, Effect::Alpha, Effect::Alpha}, 0},
                      EffectCase{"GroupFade", {ScreenLayer::Main, Effect::Alpha, Effect::Alpha, true, true}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With the game clock stopped throughout: the effects run on real time.
TEST_P(GUIControllerEffectTest, AppearsAndDisappearsOverTheEffectTime) {
  const EffectCase& c = GetParam();
  Build(c.def);
  engine::Time::SetTimeScale(0.0f);

  gui->ShowScreen(screenA, false);
  EXPECT_TRUE(Active(*screenA));
  // Without an effect the screen is at full size in the same call; with one it starts from 0
  // before any frame has run.
  EXPECT_FLOAT_EQ(Visible(), c.def.appear == Effect::None ? 1.0f : 0.0f);
  app.RunFor(0.25f);
  EXPECT_FLOAT_EQ(Visible(), 1.0f);
  EXPECT_EQ(screenA->effectEnds, c.effectEnds);

  gui->HideScreen(screenA);
  EXPECT_FALSE(screenA->IsShowed());
  EXPECT_EQ(screenA->hides, 1) << "OnHide comes at once";
  // Without a fade effect the object is switched off inside HideScreen itself.
  EXPECT_EQ(Active(*screenA), c.def.fade != Effect::None) << "active while it disappears";
  app.RunFor(0.25f);
  EXPECT_FALSE(Active(*screenA));
  EXPECT_EQ(screenA->effectEnds, c.effectEnds) << "no EndEffect after a disappear effect";
}

// Shown again while still disappearing: the disappear effect must not switch the screen off
// afterwards.
TEST_P(GUIControllerEffectTest, ShowingAScreenThatIsStillDisappearingCancelsTheDisappearEffect) {
  Build(GetParam().def);
  gui->ShowScreen(screenA, false);
  app.RunFor(0.3f);
  gui->HideScreen(screenA);
  // Three frames leave the disappear effect half done. In the case without effects the screen is
  // already off by now, and this is an ordinary second show.
  app.Step(3);
  gui->ShowScreen(screenA, false);
  // Long enough for the cancelled effect to have ended as well, so a late switch-off would show in
  // the checks below.
  app.RunFor(0.5f);
  EXPECT_TRUE(screenA->IsShowed());
  EXPECT_TRUE(Active(*screenA));
  EXPECT_FLOAT_EQ(Visible(), 1.0f);
  if (GetParam().def.panel) {
    EXPECT_TRUE(screenA->PanelScreenTransform()->GetGameObject().ActiveSelf());
  }
}

TEST_F(GUIControllerTest, TheBackKeyGoesToTheTopmostEligibleScreenOrOpensTheExitPrompt) {
  // From top to bottom the layers give B (Popup, ignores the key), A (Main), C (Bottom).
  Build({ScreenLayer::Main}, {ScreenLayer::Popup, Effect::None, Effect::None, false, false, true}, {ScreenLayer::Bottom});
  PressBack();
  EXPECT_TRUE(exitPrompt->IsShowed()) << "no screen shown";
  // Hidden again so that the prompt does not take the next back press itself.
  gui->HideScreen(exitPrompt);

  gui->ShowScreen(screenC, false);
  gui->ShowScreen(screenA, false);
  gui->ShowScreen(screenB, false);
  PressBack();
  EXPECT_EQ(screenA->backs, 1) << "B is on top but ignores the back key";
  EXPECT_EQ(screenB->backs, 0);
  EXPECT_EQ(screenC->backs, 0) << "only the topmost eligible screen";
  EXPECT_FALSE(exitPrompt->IsShowed());

  gui->HideScreen(screenA);
  gui->HideScreen(screenC);
  PressBack();
  EXPECT_TRUE(exitPrompt->IsShowed()) << "only an ignoring screen is left";
}

TEST_F(GUIControllerTest, TheExitPromptStopsTheGameClockUntilTheBackKeyClosesIt) {
  Build({});
  PressBack();
  ASSERT_TRUE(exitPrompt->IsShowed());
  app.RunFor(0.3f);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(gui->Screens().back(), exitPrompt) << "the message layer draws over the rest";
  // The key must still work while the time scale is 0, or the prompt could not be closed.
  PressBack();
  EXPECT_FALSE(exitPrompt->IsShowed());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GUIControllerTest, PushedScreensAreNumberedFromTheTopAndSortInsideTheirLayer) {
  Build({ScreenLayer::Popup}, {ScreenLayer::Popup}, {ScreenLayer::Popup});
  gui->ShowScreen(exitPrompt, false);
  // With true the screen is pushed as a popup and those below stay shown. Each push renumbers the
  // stack from the top: A gets 0, then 1 when B arrives, then 2 when C does.
  gui->PushScreen(screenA, true);
  gui->PushScreen(screenB, true);
  gui->PushScreen(screenC, true);
  EXPECT_EQ(screenA->OffsetZ(), 2);
  EXPECT_EQ(screenB->OffsetZ(), 1);
  EXPECT_EQ(screenC->OffsetZ(), 0);
  EXPECT_EQ(gui->GetTopPopupScreen(), screenC);
  EXPECT_EQ(gui->CountScreenInStack(), 3);

  // Layers come first, then rising OffsetZ inside a layer: C 0, B 1, A 2. The prompt was shown
  // before them all but is last because of its Message layer.
  const std::vector<GUIScreen*> expected = {screenC, screenB, screenA, exitPrompt};
  EXPECT_EQ(gui->Screens(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i]->GetTransform().GetSiblingIndex(), static_cast<int>(i)) << "drawn in sorted order";
  }
}

TEST_F(GUIControllerTest, PushingAScreenThatIsNoPopupHidesTheStackAndPopBringsItBack) {
  Build({});
  gui->PopScreen();
  EXPECT_EQ(gui->CountScreenInStack(), 0) << "popping an empty stack does nothing";

  gui->PushScreen(screenA, false);
  // With false the push hides what is already in the stack, here A, without removing it.
  gui->PushScreen(screenB, false);
  EXPECT_FALSE(screenA->IsShowed());
  EXPECT_EQ(gui->CountScreenInStack(), 2) << "hidden screens stay in the stack";

  gui->PopScreen();
  EXPECT_FALSE(screenB->IsShowed());
  EXPECT_TRUE(screenA->IsShowed());
  gui->PopScreen();
  EXPECT_FALSE(screenA->IsShowed());
  EXPECT_EQ(gui->GetTopPopupScreen(), nullptr);
  // A got 0 when pushed and 1 when B came on top; neither pop changed it back.
  EXPECT_EQ(screenA->OffsetZ(), 1) << "numbers change only on a push, and stay after the stack";
}

TEST_F(GUIControllerTest, HideAllHidesEveryScreenAgainAndEmptiesTheStack) {
  Build({});
  gui->ShowScreen(screenA, false);
  gui->PushScreen(screenB, true);
  gui->HideAll();
  for (ProbeScreen* screen : {screenA, screenB, screenC}) {
    EXPECT_FALSE(screen->IsShowed());
    EXPECT_EQ(screen->hides, 1) << "also the screen that was never shown";
  }
  EXPECT_EQ(gui->CountScreenInStack(), 0);

  // B and C are hidden too, so a call that ignored the shown state would raise the count to 2.
  gui->HideScreenEvents();
  EXPECT_EQ(screenA->hides, 1) << "only shown screens hide on events";
}

TEST_F(GUIControllerTest, ShowingWithHideAllKeepsScreensOfTheSameClassAndClearsTheStack) {
  Build({});
  gui->ShowScreen(screenA, false);
  gui->PushScreen(screenB, true);
  gui->ShowScreen(screenC, true);
  EXPECT_FALSE(screenA->IsShowed());
  EXPECT_FALSE(screenB->IsShowed());
  EXPECT_EQ(screenC->hides, 0) << "the screen being shown is not hidden first";
  EXPECT_EQ(screenA->hides, 1);
  EXPECT_FALSE(exitPrompt->IsShowed());
  EXPECT_EQ(gui->CountScreenInStack(), 0);

  // C is already shown and is spared again. Unlike HideAll, this path skips screens that are
  // hidden, so A's count stays at 1.
  gui->ShowScreen(screenC, true);
  EXPECT_EQ(screenC->hides, 0);
  EXPECT_EQ(screenA->hides, 1) << "hidden screens are left alone";
}

}  // namespace
