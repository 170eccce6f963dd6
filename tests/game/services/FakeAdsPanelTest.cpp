// The placeholder panel on its own: each ad is answered once, an answer may open the next ad,
// and a panel destroyed with an ad up cancels it.

#include "game/services/ads/FakeAdsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdCanvas.h"
#include "tests/support/TestApp.h"

namespace {

// Tests the placeholder ad panel without an ads controller: the canvas is built straight into a
// scene and every callback writes its name into one shared list. The order and number of entries
// then show which answer ran, whether the close followed it and whether anything ran twice.
class FakeAdsPanelAloneTest : public ::testing::Test {
 protected:
  FakeAdsPanelAloneTest() {
    app.LoadScene("panel",
                  [this](engine::Scene& scene) { canvas = game::BuildAdCanvas(scene.CreateObject("Ads")->GetTransform()); });
    panel = canvas->GetComponent<game::FakeAdsPanel>();
  }
  // Copies the name into the callback, so it stays valid until the panel runs it.
  game::FakeAdsPanel::Action Record(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  test::TestApp app;
  engine::GameObject* canvas = nullptr;
  game::FakeAdsPanel* panel = nullptr;
  std::vector<std::string> calls;
};

TEST_F(FakeAdsPanelAloneTest, EachButtonRunsItsAnswerThenTheCloseAndOnlyOnce) {
  panel->Init("Incentivized", Record("finish"), Record("cancel"), Record("skip"), Record("close"));
  panel->OnSkipp();
  // The skip has used up the ad, so this press and the next find no callbacks and add nothing.
  panel->OnClose();
  panel->OnCancel();
  EXPECT_EQ(calls, (std::vector<std::string>{"skip", "close"}));
  EXPECT_FALSE(panel->HoldsCallbacks());
}

TEST_F(FakeAdsPanelAloneTest, AnAnswerThatOpensTheNextAdDoesNotCloseIt) {
  panel->Init(
      "Interstitial",
      [this] {
        // Init is called here while OnClose is still running. The panel must let go of the first
        // ad's callbacks before it runs them, or it would wipe out the second ad's afterwards.
        calls.push_back("finish");
        panel->Init("Incentivized", Record("finish 2"), nullptr, nullptr, Record("close 2"));
      },
      nullptr, nullptr, Record("close"));
  panel->OnClose();
  // The first ad's close callback is dropped once a new ad holds the panel.
  EXPECT_EQ(calls, std::vector<std::string>{"finish"});
  EXPECT_TRUE(panel->HoldsCallbacks());
  EXPECT_EQ(panel->FakeAdevertText()->GetText(), "Incentivized");
  panel->OnClose();
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "finish 2", "close 2"}));
}

TEST_F(FakeAdsPanelAloneTest, DestroyedWithAnAdUpItCancelsThenCloses) {
  panel->Init("Incentivized", Record("finish"), Record("cancel"), Record("skip"), Record("close"));
  canvas->SetActive(true);  // as the ads controller shows it
  engine::Destroy(canvas);
  // Destruction is carried out in this step. An unanswered ad ends as a cancel, so its caller
  // still gets an answer.
  app.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "close"}));
}

}  // namespace
