// The privacy-policy window and its host: the body's order by language, OK before and after the
// host binds it, the remembered answer, the link that opens the local policy, the fade-in.

#include "game/ui/widgets/PolicyView.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/Assets.h"
#include "game/content/screens/PolicyScreen.h"
#include "game/core/SceneNames.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/ui/widgets/PolicyPopup.h"
#include "tests/support/TestApp.h"

namespace {

// The policy scene on a machine where the policy was never accepted; "boot" stands for the game.
class PolicyTest : public ::testing::Test {
 protected:
  // The assets are declared and the boot scene registered before a test loads the policy scene,
  // which can move on to boot within its first frame when the policy is already accepted.
  void SetUp() override {
    app.GetEngine().GetInput().SetScreenSize({1080, 1920});
    game::DeclareAssets();
    app.GetEngine().Scenes().Register("boot", [](engine::Scene&) {});
    // Records the address and reports success, so a test can check what would be opened without
    // starting a browser.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The opener and the language override are static and outlast the fixture. The opener also
  // captures this, so it has to go before the recorded addresses are destroyed.
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    engine::SystemLanguage::SetOverride("");
  }
  // Loads without stepping, so a test can act before the host's first frame, in which OK is bound.
  void LoadPolicy() { app.LoadScene(game::scenes::Policy, game::BuildPolicyScene); }
  // Looked up anew on each call, because every LoadPolicy builds a new view and a kept reference
  // would point into the previous scene.
  game::PolicyView& View() { return *engine::FindObjectOfType<game::PolicyView>(); }
  engine::Button& Ok() { return *View().Window()->ok.Get(); }
  std::string Scene() { return app.ActiveScene().Name(); }
  static std::string T(const char* key) { return game::DLocalizationManager::Instance().GetLocalText(key); }

  test::TestApp app;
  std::vector<std::string> opened;
};

// FR has no texts of its own here and falls back to EN, and the system's JA becomes the game's
// code JP. Korean and Japanese put the link before the text, the others after it.
TEST_F(PolicyTest, TheBodysOrderFollowsTheDevicesLanguage) {
  struct Case {
    const char* systemLanguage;
    const char* code;
    bool linkFirst;
    const char* between;  // between the link and the text, when the link comes first
  };
  const Case cases[] = {
      {"FR", "EN", false, ""}, {"EN", "EN", false, ""}, {"RU", "RU", false, ""}, {"KO", "KO", true, " "}, {"JA", "JP", true, ""}};
  for (const Case& c : cases) {
    // The override is set before the load, so that the new scene's view picks its language from
    // it.
    engine::SystemLanguage::SetOverride(c.systemLanguage);
    LoadPolicy();
    app.Step();
    game::PolicyView& view = View();
    EXPECT_EQ(view.Language(), c.code) << c.systemLanguage;
    const std::string link = "<link=" + engine::FindObjectOfType<game::PolicyPopup>()->PolicyUrl() + "><#0099ff>" +
                             T("main_text_policy") + "</color></link>";
    // KO gives the link, a space and the text; JP gives the link and the text with nothing
    // between; the rest give the text, a space and the link.
    const std::string expected = c.linkFirst ? link + c.between + T("main_text") : T("main_text") + " " + link;
    EXPECT_EQ(view.Window()->body->GetText(), expected) << c.systemLanguage;
    EXPECT_EQ(view.Window()->header->GetText(), T("header_text"));
    EXPECT_EQ(view.Window()->okLabel->GetText(), "<b>" + T("button_ok") + "</b>");
  }
}

TEST_F(PolicyTest, OkDoesNothingUntilTheHostHasBoundItThenRemembersTheAnswer) {
  LoadPolicy();
  game::PolicyStyle style;
  // Fills the window by hand before the host has had a frame, so an OK button exists that nothing
  // from the host is bound to yet.
  View().Init(game::PolicyViewOrientation::Portrait, style, "file:///policy", game::DLocalizationManager::Instance());
  Ok().OnClick.Invoke();
  app.Step();  // the host binds OK at its first frame
  EXPECT_FALSE(game::PolicyPopup::IsAccepted());
  EXPECT_EQ(Scene(), game::scenes::Policy);

  // Lets the fade-in finish, which takes less than this half second, before a real click goes
  // through the UI system.
  app.RunFor(0.5f);
  ASSERT_TRUE(app.GetEngine().System<engine::UiSystem>().Click(Ok()));
  EXPECT_TRUE(game::PolicyPopup::IsAccepted());
  app.Step();
  EXPECT_EQ(Scene(), "boot");

  // The next run reads the answer back from the disk and goes straight on.
  engine::Prefs::Store().Open(app.DataDir() / "prefs.json");
  // The store has just been opened again from its file, so this checks what was written and not a
  // value left in memory.
  EXPECT_EQ(engine::Prefs::GetInt(game::PrefsKeys::PrivacyPolicyAccepted), 1);
  LoadPolicy();
  app.Step();
  EXPECT_EQ(Scene(), "boot");
}

TEST_F(PolicyTest, TheHostsOrientationAndStyleAreTheAuthoredOnes) {
  LoadPolicy();
  app.Step();
  const auto& config = engine::Resources::Load<game::PolicyPopupConfig>(game::PolicyPopupConfig::AssetName);
  const game::PolicyWindow* window = View().Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->root->Name(),
            config.orientation == game::PolicyViewOrientation::Portrait ? "WindowPortrait" : "WindowLandscape");
  EXPECT_EQ(window->window->GetColor(), config.PickStyle().windowColor);
  EXPECT_EQ(config.PickStyle().type, config.type);
  // Works on a copy, so the config that Resources hands out by reference keeps its type and
  // styles.
  game::PolicyPopupConfig light = config;
  light.type = game::PolicyStyleType::Light;
  EXPECT_EQ(light.PickStyle().type, game::PolicyStyleType::Light);
  // Takes out the second style, the Light one, while the type still asks for Light, which forces
  // the fallback.
  light.styles.erase(light.styles.begin() + 1);
  EXPECT_EQ(light.PickStyle().type, game::PolicyStyleType::Dark) << "no such style: the first one";
}

TEST_F(PolicyTest, TheViewFadesInOverItsTransition) {
  LoadPolicy();
  engine::CanvasGroup* fade = engine::FindGameObject("PolicyView")->GetComponent<engine::CanvasGroup>();
  // Read before any step, while the fade has not started to move.
  EXPECT_EQ(fade->Alpha(), 0.0f);
  app.RunFor(0.2f);
  EXPECT_GT(fade->Alpha(), 0.3f);
  EXPECT_LT(fade->Alpha(), 0.7f);
  app.RunFor(0.3f);
  EXPECT_EQ(fade->Alpha(), 1.0f);
}

// A tap on the policy's words opens the local policy document; a tap on the other words does not.
TEST_F(PolicyTest, TappingThePolicyWordsOpensTheLocalDocument) {
  LoadPolicy();
  app.RunFor(0.5f);
  engine::Text& body = *View().Window()->body.Get();
  const engine::UiRect rect = body.GetGameObject().GetComponent<engine::RectTransform>()->WindowRect();
  std::optional<glm::vec2> onLink, offLink;
  // Samples the body every 4 units for one point on the link and one off it. The outer loop ends
  // once both are found; the inner one finishes its row, and the empty checks keep the first hit.
  for (float y = rect.min.y; y < rect.max.y && !(onLink && offLink); y += 4) {
    for (float x = rect.min.x; x < rect.max.x; x += 4) {
      const std::string id = body.LinkAt({x, y});
      if (!id.empty() && !onLink) onLink = glm::vec2(x, y);
      // The point off the link must lie past 45% of the height: for a body from y 100 to 300 that
      // means y above 190.
      if (id.empty() && !offLink && y > rect.min.y + (rect.max.y - rect.min.y) * 0.45f) offLink = glm::vec2(x, y);
    }
  }
  ASSERT_TRUE(onLink) << "no link found on the body";
  auto& ui = app.GetEngine().System<engine::UiSystem>();
  ASSERT_TRUE(offLink);
  // The plain words are pressed first, while the record is still empty, so an address opened by
  // them could not be mistaken for the link's.
  ui.PressAt(*offLink);
  EXPECT_TRUE(opened.empty());
  ui.PressAt(*onLink);
  ASSERT_EQ(opened.size(), 1u);
  const std::string prefix = "file://";
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  ASSERT_EQ(opened[0].rfind(prefix, 0), 0u) << opened[0];
  EXPECT_TRUE(std::filesystem::exists(opened[0].substr(prefix.size()))) << opened[0];
  EXPECT_FALSE(game::PolicyPopup::IsAccepted()) << "reading the policy is not accepting it";
}

}  // namespace
