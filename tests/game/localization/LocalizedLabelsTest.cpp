// The label components: which text component gets the text, templates with substitutions,
// special functions, label lists, and the screens' static labels in the current language.

#include "game/localization/DLocalizeMe.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/DLocalizationManager.h"
#include "game/localization/GUILocalizationTool.h"
#include "tests/support/TestApp.h"

namespace {

using Substitute = game::DLocalizeMe::Substitute;

// Gives each test an empty scene, a small dictionary of its own and a source reading it. Labels
// are made by Label(), filled in by the test, and take their text during the next app.Step().
class LocalizedLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("labels", [](engine::Scene&) {});
    const auto root = app.DataDir() / "assets";
    std::filesystem::create_directories(root);
    std::ofstream(root / "Labels.xml") << R"(<texts>
      <title EN="Title" RU="Заголовок"/>
      <name EN="Ann" RU="Аня"/>
      <greeting EN="Hello, {name}!" RU="Привет, {name}!"/>
    </texts>)";
    engine::Resources::SetRoot(root);
    source = engine::CreateGameObject("dictionary")->AddComponent<game::DTextSource>();
    source->resource = "Labels";
  }
  void TearDown() override {
    // Special functions are registered globally, and the one for "player" refers to a local
    // variable of its test. It has to be removed before another test could call it; a null
    // function does that.
    Substitute::RegisterSpecial("player", nullptr);
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  }

  // A label object with the text components asked for, localised by one DLocalizeMe.
  game::DLocalizeMe* Label(bool plain, bool rich) {
    // The component does not localise itself yet: that happens when it starts, in the next step.
    // Until then the caller can still set the code and the substitutions on the returned pointer.
    engine::GameObject* object = engine::CreateGameObject("label");
    // Both kinds are the same engine::Text. Switching rich text off makes the plain one, and the
    // rich one keeps the default. The two members point to the components of the latest label that
    // has them.
    if (plain) (plainText = object->AddComponent<engine::Text>())->SetRichText(false);
    if (rich) richText = object->AddComponent<engine::Text>();
    auto* localize = object->AddComponent<game::DLocalizeMe>();
    localize->textSource = source;
    return localize;
  }

  test::TestApp app;
  game::DTextSource* source = nullptr;
  engine::Text* plainText = nullptr;
  engine::Text* richText = nullptr;
};

TEST_F(LocalizedLabelsTest, TheRichLabelWinsOverThePlainOneWhenBothAreThere) {
  Label(true, true)->code = "title";
  app.Step();
  EXPECT_EQ(richText->GetText(), "Title");
  // The plain component was added first, so the order of adding does not decide which one is used.
  EXPECT_EQ(plainText->GetText(), "") << "only one of the two shows the text";

  richText = nullptr;
  Label(true, false)->code = "title";
  app.Step();
  EXPECT_EQ(plainText->GetText(), "Title");

  game::DLocalizeMe* bare = Label(false, false);
  bare->code = "title";
  app.Step();
  bare->SetLocalizedText("nothing to show it on");  // and nothing breaks
}

TEST_F(LocalizedLabelsTest, ATemplateIsShownLiterallyApartFromItsPlaceholders) {
  struct Case {
    const char* what;
    std::string code;
    std::vector<Substitute> substitutes;
    std::string expected;
  };
  // A substitution is a placeholder and the key of the text to put there. In the third case "{g}"
  // becomes "Hello, {name}!" and the next one turns that into "Hello, Ann!". With the order
  // reversed, "{name}" is looked for while the text is still "{g}", so it stays in the result. The
  // blank placeholders include a single space, which does occur in "a b" and is still left alone.
  const Case cases[] = {
      {"a key with a substitution is a template, not a key", "title", {{"nowhere", "name"}}, "title"},
      {"every occurrence replaced", "<b>{t}</b> {t}", {{"{t}", "title"}}, "<b>Title</b> Title"},
      {"a later substitution works on an earlier one's output", "{g}", {{"{g}", "greeting"}, {"{name}", "name"}}, "Hello, Ann!"},
      {"in list order: too early to see the placeholder", "{g}", {{"{name}", "name"}, {"{g}", "greeting"}}, "Hello, {name}!"},
      {"a blank placeholder changes nothing", "a b", {{" ", "title"}, {"", "title"}, {"\t", "name"}}, "a b"},
  };
  for (const Case& c : cases) {
    // Every case gets a new label, as the text is built when the component starts; richText then
    // points to the new one.
    game::DLocalizeMe* label = Label(false, true);
    label->code = c.code;
    label->substitutes = c.substitutes;
    app.Step();
    EXPECT_EQ(richText->GetText(), c.expected) << c.what;
  }
}

TEST_F(LocalizedLabelsTest, SpecialFunctionsWinOverTheDictionaryUntilRemoved) {
  // "name" is a key of the dictionary and, further down, the name of a special function. Apply is
  // called directly, so no label or step is needed.
  const Substitute byName{"@", "name"};
  EXPECT_EQ(byName.Apply(source, "hi @"), "hi Ann");

  Substitute::RegisterSpecial("name", [] { return std::string("Bob"); });
  EXPECT_EQ(byName.Apply(source, "hi @"), "hi Bob");
  Substitute::RegisterSpecial("name", [] { return std::string("Cy"); });
  EXPECT_EQ(byName.Apply(source, "hi @"), "hi Cy") << "a second registration replaces the first";
  // Removes the function again, which the test must do itself: TearDown clears only "player".
  Substitute::RegisterSpecial("name", nullptr);
  EXPECT_FALSE(Substitute::HasSpecial("name"));
  EXPECT_EQ(byName.Apply(source, "hi @"), "hi Ann");

  // Called when the label starts, not when registered.
  std::string player = "early";
  Substitute::RegisterSpecial("player", [&player] { return player; });
  game::DLocalizeMe* label = Label(false, true);
  label->code = "[p]";
  label->substitutes = {{"[p]", "player"}};
  // The function reads the variable by reference at the moment it is called. A call at
  // registration, or while the label was being filled in, would have shown "early".
  player = "late";
  app.Step();
  EXPECT_EQ(richText->GetText(), "late");
}

TEST_F(LocalizedLabelsTest, MissingKeysShowNothingAndAreLogged) {
  // Started before the step, since the missing key is logged while the label starts.
  engine::LogCapture log;
  Label(false, true)->code = "absent";
  app.Step();
  EXPECT_EQ(richText->GetText(), "");
  EXPECT_TRUE(log.Contains("Не найден ключ локализации: [absent]"));
}

// The tool reads the application-wide dictionary, here the game's own in Russian.
TEST(GUILocalizationToolTest, EveryEntryOfBothListsGetsItsText) {
  // Comes before anything can create the manager, which reads the system language as it
  // initialises.
  engine::SystemLanguage::SetOverride("RU");
  test::TestApp app;
  app.LoadScene("labels", [](engine::Scene&) {});
  auto* tool = engine::CreateGameObject("tool")->AddComponent<game::GUILocalizationTool>();
  auto* plain = engine::CreateGameObject("plain")->AddComponent<engine::Text>();
  auto* rich = engine::CreateGameObject("rich")->AddComponent<engine::Text>();
  game::LocalizedText plainEntry;
  plainEntry.key = "button_play";
  plainEntry.text = plain;
  game::LocalizedTextMP richEntry;
  richEntry.key = "button_yes";
  richEntry.text = rich;
  // The braces copy the entries, so key and target had to be filled in before this line.
  tool->localizedTexts = {plainEntry};
  tool->localizedTextMPs = {richEntry};
  app.Step();
  // The expected texts come from the manager itself, so the test holds when the wording changes.
  // That they are the Russian ones rests on the language check below.
  EXPECT_EQ(plain->GetText(), game::DLocalizationManager::Instance().GetLocalText("button_play"));
  EXPECT_EQ(rich->GetText(), game::DLocalizationManager::Instance().GetLocalText("button_yes"));
  EXPECT_EQ(game::DLocalizationManager::Instance().Language(), "RU");
  // There is no fixture to do this, and the override would outlast the test.
  engine::SystemLanguage::SetOverride("");
}

}  // namespace
