// The loading bar of the loading scene and the fake one of the game scene that continues it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/content/Scenes.h"
#include "game/content/screens/ScreenBuilders.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenFakeLoading.h"
#include "game/ui/screens/ScreenLoadingScene.h"
#include "tests/support/TestApp.h"

namespace {

engine::Slider* BarOf(const engine::Component& screen) {
  return screen.GetGameObject().GetComponentInChildren<engine::Slider>(true);
}

// The loading scene is the first a run draws, before any screen of the game scene exists: its
// title art must not wait for them to register the icons it paints with (each test runs in a
// process of its own, so nothing earlier registered them here).
TEST(LoadingScreensTest, TheFirstLoadingScreenHasTheIconsItsArtUses) {
  test::TestApp app;
  game::RegisterScenes();
  app.GetEngine().Scenes().LoadSceneNow("loading");
  EXPECT_TRUE(engine::SpriteLibrary::Has("sword")) << "the crossed blades of the title art";
}

// Follows one bar across a scene change: the loading scene's slider and label are watched until
// the active scene changes, then the fake screen of the next scene is checked to go on from the
// same place.
TEST(LoadingScreensTest, OneBarRunsFromTheLoadingSceneIntoTheGameScene) {
  test::TestApp app;
  game::RegisterScenes();
  app.GetEngine().Scenes().LoadSceneNow("loading");
  auto* loading = engine::FindObjectOfType<game::ScreenLoadingScene>();
  ASSERT_TRUE(loading);
  engine::Slider* bar = BarOf(*loading);
  auto* label = engine::FindGameObject("Percent")->GetComponent<engine::Text>();
  ASSERT_TRUE(bar && label);

  std::vector<std::string> labels;
  // Keeps the last bar value read while the loading scene is active, because that bar is not read
  // again once the scene has changed.
  float loaded = 0;
  while (app.ActiveScene().Name() == "loading") {
    app.Step();
    // Step can be the call that changes the scene, so the name is checked again before the loading
    // scene's bar and label are touched.
    if (app.ActiveScene().Name() != "loading") break;
    EXPECT_FLOAT_EQ(bar->Value(), loading->Progress());
    EXPECT_EQ(label->GetText(), loading->PercentText());
    const std::string& text = label->GetText();
    // Repeats are dropped, so frames showing 0%, 0%, 10% add two entries and the size counts
    // changes of the text, not frames.
    if (!text.empty() && (labels.empty() || labels.back() != text)) labels.push_back(text);  // blank until the load starts
    EXPECT_LE(bar->Value(), 0.4f) << "the real load covers only the first part";
    loaded = bar->Value();
  }
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "0%");
  EXPECT_GT(labels.size(), 2u) << "the label follows the load";

  auto* fake = game::GUIController::Instance().FoundScreen<game::ScreenFakeLoading>();
  ASSERT_TRUE(fake);
  ASSERT_TRUE(app.StepUntil([&] { return fake->IsShowed(); }, 5));
  engine::Slider* fakeBar = BarOf(*fake);
  EXPECT_NEAR(fakeBar->Value(), 0.4f, 0.02f) << "continues where the real load stopped";
  EXPECT_GE(fakeBar->Value() + 1e-6f, loaded);
  float last = fakeBar->Value();
  // The value is also read after the step that hides the screen, so last ends as the bar's final
  // position.
  while (fake->IsShowed()) {
    app.Step();
    EXPECT_GE(fakeBar->Value(), last);
    last = fakeBar->Value();
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
}

struct FillCase {
  float fakeTime;
  float start;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.fakeTime << " s from " << c.start; }

class FakeLoadingFillTest : public ::testing::TestWithParam<FillCase> {
 protected:
  void SetUp() override {
    app.LoadScene("screens", game::BuildScreenCanvas);
    screen = game::GUIController::Instance().FoundScreen<game::ScreenFakeLoading>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, which uses this pointer
    // without a check.
    ASSERT_TRUE(screen);
  }

  test::TestApp app;
  game::ScreenFakeLoading* screen = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Durations, FakeLoadingFillTest,
                         ::testing::Values(FillCase{0.0f, 0.4f}, FillCase{1.0f, 0.4f}, FillCase{0.5f, 0.0f}));

TEST_P(FakeLoadingFillTest, FillsFromItsStartThenEndsOnceAndHidesATenthOfASecondLater) {
  const FillCase c = GetParam();
  int starts = 0, ends = 0;
  bool shownAtEnd = false;
  double endedAt = -1;
  screen->Init(
      c.fakeTime, c.start, [&] { ++starts; },
      [&] {
        ++ends;
        // Read inside the callback because the screen hides a tenth of a second later, when the
        // answer would be different.
        shownAtEnd = screen->IsShowed();
        endedAt = app.Time().realTime;
      });
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(screen->IsShowed());
  EXPECT_FLOAT_EQ(BarOf(*screen)->Value(), c.start);
  EXPECT_EQ(ends, c.fakeTime > 0 ? 0 : 1) << "no time to fill: the end comes with the start";

  ASSERT_TRUE(app.StepUntil([&] { return ends > 0; }, 200));
  // With a fake time of 0 there is no filling, so the bar still stands at its start, 0.4, and not
  // at 1.
  EXPECT_FLOAT_EQ(BarOf(*screen)->Value(), c.fakeTime > 0 ? 1.0f : c.start);
  EXPECT_TRUE(shownAtEnd);
  ASSERT_TRUE(app.StepUntil([&] { return !screen->IsShowed(); }, 200));
  // The allowance is one and a half frames at 60 a second, 0.025 s, so a delay between 0.075 and
  // 0.125 s passes.
  EXPECT_NEAR(app.Time().realTime - endedAt, 0.1, 1.5 / 60);
  // Runs on for a second after the hide so that a repeated callback would show in the counts.
  app.RunFor(1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1);
}

}  // namespace
