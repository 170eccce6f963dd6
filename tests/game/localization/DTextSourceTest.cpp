// The dictionary: language choice and its fallbacks, duplicates, composite keys, broken assets.

#include "game/localization/DTextSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "game/content/Assets.h"
#include "game/localization/DLocalizationManager.h"
#include "tests/support/TestApp.h"

namespace {

// These must match the logged texts character for character. A failed lookup appends the key in
// square brackets to the first one.
constexpr const char* MissingKey = "Не найден ключ локализации: ";
constexpr const char* Duplicates = "В словаре локализации есть дубликаты! Они будут пропущены.";
constexpr const char* UnknownLanguage = "Язык сменён на неизвестый, будет использован язык по умолчанию.";

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _app.LoadScene("s", [](engine::Scene&) {});
  }
  // The language override and the asset root are global, so both are put back for the tests that
  // read the game's own assets.
  void TearDown() override {
    engine::SystemLanguage::SetOverride("");
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
  }

  // Writes <dataDir>/assets/<name>.xml and makes that folder the asset root.
  void WriteAsset(const std::string& name, const std::string& xml) {
    const auto root = _app.DataDir() / "assets";
    // Does nothing if the folder is there already, which lets a test call this again for every
    // case. The stream truncates the old file and, being a temporary, is closed at the end of its
    // statement, so the text is on disk before anything reads it.
    std::filesystem::create_directories(root);
    std::ofstream(root / (name + ".xml")) << xml;
    engine::Resources::SetRoot(root);
  }

  // Gives a source that has not read its asset yet: reading waits for the first use. A test can
  // therefore still change the source's settings or start capturing the log after this call and
  // miss nothing. The asset and the system language are in place before the source exists.
  game::DTextSource& Source(const std::string& systemLanguage, const std::string& xml) {
    WriteAsset("Dict", xml);
    engine::SystemLanguage::SetOverride(systemLanguage);
    auto* source = engine::CreateGameObject("dictionary")->AddComponent<game::DTextSource>();
    source->resource = "Dict";
    return *source;
  }

  test::TestApp _app;
};

// One entry for each situation: both texts, an empty Russian text, no Russian attribute at all,
// and escaped markup. The middle two differ: an empty text falls back to English, a missing
// attribute makes the key missing in Russian.
constexpr const char* TwoLanguages = R"(<texts>
  <hello EN="Hello" RU="Привет"/>
  <empty_ru EN="Only English" RU=""/>
  <en_only EN="English only"/>
  <markup EN="Fish &amp; Chips &gt; &lt;3" RU="x"/>
</texts>)";

TEST_F(DictionaryTest, TheSystemLanguagePicksTheColumnAndEnglishFillsTheGaps) {
  struct Case {
    const char* systemLanguage;
    const char* key;
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"DE", "hello", "EN", "Hello"},  // a known language the asset lacks
      {"FR", "hello", "EN", "Hello"},  // a language the dictionary does not know at all
      {"RU", "hello", "RU", "Привет"},
      {"RU", "empty_ru", "RU", "Only English"},
      {"EN", "markup", "EN", "Fish &amp; Chips &gt; &lt;3"},  // the markup, not the decoded text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.systemLanguage) + " " + c.key);
    game::DTextSource& source = Source(c.systemLanguage, TwoLanguages);
    engine::LogCapture log;
    EXPECT_EQ(source.GetLocalText(std::string(c.key)), c.text);
    // The fallback for an empty text is per entry: "empty_ru" shows English while the source's
    // language stays RU. A missing column, as with DE, switches the whole source to EN.
    EXPECT_EQ(source.Language(), c.language);
    EXPECT_FALSE(log.Contains(MissingKey));
  }
}

// `--language` speaks the dictionary's codes; the system speaks ISO's ("JP" is "ja").
TEST_F(DictionaryTest, EveryKnownCodeIsReachedThroughTheSystemLanguageItStandsFor) {
  const char* sixLanguages = R"(<texts>
    <hello EN="Hello" RU="Привет" CN="你好" JP="こんにちは" DE="Hallo" PT="Olá"/>
  </texts>)";
  const std::map<std::string, std::string> expected{{"EN", "Hello"},      {"RU", "Привет"}, {"CN", "你好"},
                                                    {"JP", "こんにちは"}, {"DE", "Hallo"},  {"PT", "Olá"}};
  // With equal sizes, and at() below throwing on a code the map lacks, the map and the list of
  // known codes must hold the same codes.
  ASSERT_EQ(game::DTextSource::KnownLanguageCodes().size(), expected.size());
  for (const std::string& code : game::DTextSource::KnownLanguageCodes()) {
    // A round trip: the code is turned into a system language, and from that the source has to
    // arrive at the same code. For JP the way leads through JA.
    game::DTextSource& source = Source(game::DTextSource::SystemLanguageFor(code), sixLanguages);
    EXPECT_EQ(source.GetLocalText(std::string("hello")), expected.at(code)) << code;
    EXPECT_EQ(source.Language(), code);
  }
  EXPECT_EQ(game::DTextSource::SystemLanguageFor("JP"), "JA");
  EXPECT_EQ(game::DTextSource::SystemLanguageFor("KO"), "") << "not a dictionary language";
}

TEST_F(DictionaryTest, AnEntryWithoutTheLanguageIsMissingWithAnErrorNamingTheKey) {
  game::DTextSource& source = Source("RU", TwoLanguages);
  engine::LogCapture log;
  EXPECT_EQ(source.GetLocalText(std::string("en_only")), "");
  EXPECT_EQ(source.GetLocalText(std::string("nowhere")), "");
  EXPECT_TRUE(log.Contains(std::string(MissingKey) + "[en_only]"));
  EXPECT_TRUE(log.Contains(std::string(MissingKey) + "[nowhere]"));
  // Four entries in the asset, but "en_only" has no Russian attribute and is not counted: "hello",
  // "empty_ru" and "markup" remain.
  EXPECT_EQ(source.KeysTotal(), 3);
}

TEST_F(DictionaryTest, TheFirstOfTwoEqualKeysWinsAndEachDuplicateIsLoggedOnce) {
  game::DTextSource& source = Source("EN", R"(<texts>
    <play EN="Play"/>
    <quit EN="Quit"/>
    <play EN="Start"/>
  </texts>)");
  engine::LogCapture log;
  // Loads the dictionary under the log capture, so the single repeated "play" must give exactly
  // one line.
  source.Init();
  EXPECT_EQ(log.Count(Duplicates), 1);
  EXPECT_EQ(source.GetLocalText(std::string("play")), "Play");
  ASSERT_EQ(source.KeysTotal(), 2);
  // Indices follow the order of the asset, with the skipped duplicate taking no place: "play" is 0
  // and "quit" is 1. The valid range is 0 to KeysTotal() - 1; one step outside at either end gives
  // an empty text.
  EXPECT_EQ(source.GetLocalText(0), "Play");
  EXPECT_EQ(source.GetLocalText(1), "Quit");
  EXPECT_EQ(source.GetLocalText(-1), "");
  EXPECT_EQ(source.GetLocalText(source.KeysTotal()), "");
}

TEST_F(DictionaryTest, ExtraAttributesLengthenTheKey) {
  // "screen" is no language code, so its value becomes part of the key. The two "title" entries
  // are then different keys and not duplicates.
  game::DTextSource& source = Source("RU", R"(<texts>
    <title screen="menu" EN="Menu" RU="Меню"/>
    <title screen="shop" EN="Shop" RU="Магазин"/>
  </texts>)");
  engine::LogCapture log;
  EXPECT_EQ(source.GetLocalText("title", {"shop"}), "Магазин");
  EXPECT_EQ(source.GetLocalText("title", {"menu"}), "Меню");
  EXPECT_EQ(source.ExtraKeys(), std::vector<std::string>{"screen"});
  EXPECT_EQ(source.LanguageCodes(), (std::vector<std::string>{"EN", "RU"}));
  // The element name alone is not enough once the asset has an extra key, and neither is a wrong
  // number of values. The logged key lists the name in brackets, then each value after a comma.
  EXPECT_EQ(source.GetLocalText(std::string("title")), "");
  EXPECT_EQ(source.GetLocalText("title", {"help", "page"}), "");
  EXPECT_FALSE(log.Contains(Duplicates));
  EXPECT_TRUE(log.Contains(std::string(MissingKey) + "[title]"));
  EXPECT_TRUE(log.Contains(std::string(MissingKey) + "[title], help, page"));
}

TEST_F(DictionaryTest, ChangingTheLanguageLastsOnlyWithoutTheSystemLanguage) {
  game::DTextSource& fixed = Source("EN", TwoLanguages);
  // Has to be off before ChangeLanguage, or the system language would win again, as the second
  // source below shows.
  fixed.runtimeLanguageDefinition = false;
  fixed.ChangeLanguage("RU");
  EXPECT_EQ(fixed.GetLocalText(std::string("hello")), "Привет");
  {
    engine::LogCapture log;
    // JP is a code the dictionary knows, but this asset has no column for it. It is treated like
    // an unknown one: a log line and a return to EN, away from the RU chosen before.
    fixed.ChangeLanguage("JP");
    EXPECT_TRUE(log.Contains(UnknownLanguage));
    EXPECT_EQ(fixed.Language(), "EN");
    EXPECT_EQ(fixed.GetLocalText(std::string("hello")), "Hello");
  }

  game::DTextSource& following = Source("EN", TwoLanguages);
  following.ChangeLanguage("RU");
  EXPECT_EQ(following.Language(), "EN") << "the system language is taken again at every initialisation";
  EXPECT_EQ(following.GetLocalText(std::string("hello")), "Hello");
}

TEST_F(DictionaryTest, TheManagerIsCreatedOnFirstUseReadsTheGameDictionaryAndSurvivesSceneLoads) {
  // Set before the first Instance call, because the manager picks its language while it
  // initialises. No asset is written in this test, so the manager reads the game's own dictionary.
  engine::SystemLanguage::SetOverride("RU");
  game::DLocalizationManager& manager = game::DLocalizationManager::Instance();
  EXPECT_EQ(manager.GetGameObject().Name(), "Auto_DLocalizationManager");
  EXPECT_EQ(manager.resource, "Localization");
  EXPECT_TRUE(manager.Inited());
  EXPECT_EQ(manager.Language(), "RU");
  EXPECT_EQ(manager.GetLocalText(std::string("message_not_enough_money")), "Недостаточно монет!");

  _app.LoadScene("next", [](engine::Scene&) {});
  // The same address after a scene load shows that the manager was not destroyed along with the
  // scene it was created in.
  EXPECT_EQ(&game::DLocalizationManager::Instance(), &manager);
}

TEST_F(DictionaryTest, AManagerInTheSceneIsUsedAsItIs) {
  game::DLocalizationManager* placed = nullptr;
  _app.LoadScene("authored", [&](engine::Scene& scene) {
    placed = scene.CreateObject("Texts")->AddComponent<game::DLocalizationManager>();
    // A manager placed by hand gets its resource by hand as well. It must exist before the first
    // Instance call, which would otherwise create the automatic object looked for below.
    placed->resource = "Localization";
  });
  EXPECT_EQ(&game::DLocalizationManager::Instance(), placed);
  EXPECT_FALSE(engine::FindGameObject("Auto_DLocalizationManager"));
}

TEST_F(DictionaryTest, EveryTextOfTheGameDictionaryExistsInEnglishAndRussian) {
  game::DTextSource::CheckAsset("Localization");
  // Makes a source fixed to one language. Following the system language is switched off first;
  // otherwise both sources would end up in the same language and the comparison would prove
  // nothing.
  auto load = [&](const char* language) {
    auto* source = engine::CreateGameObject(language)->AddComponent<game::DTextSource>();
    source->resource = "Localization";
    source->runtimeLanguageDefinition = false;
    source->ChangeLanguage(language);
    return source;
  };
  engine::LogCapture log;
  game::DTextSource* english = load("EN");
  game::DTextSource* russian = load("RU");
  EXPECT_FALSE(log.Contains(Duplicates));
  ASSERT_GT(english->KeysTotal(), 0);
  // An entry that lacks a language is left out of that source's count, so a gap on one side shows
  // up here. Equal counts are also what lets one loop index both sources.
  ASSERT_EQ(english->KeysTotal(), russian->KeysTotal());
  for (int i = 0; i < english->KeysTotal(); ++i) {
    EXPECT_FALSE(english->GetLocalText(i).empty()) << i;
    EXPECT_FALSE(russian->GetLocalText(i).empty()) << i;
  }
}

TEST_F(DictionaryTest, ABrokenDictionaryStopsTheStartUpNamingFileLineAndProblem) {
  struct Case {
    const char* xml;
    const char* expected;
  };
  const Case cases[] = {
      {"<texts>\n  <play EN=\"Play\">\n</texts>", "line 3: Start-end tags mismatch"},
      {"<texts>\n  <play EN=\"Play\"/>\n  <quit EN='Quit/>\n</texts>", "line 3: Error parsing element attribute"},
      {"", "No document element found"},
      {"<texts/>", "the dictionary has no entries"},
      {"<texts>\n <a ctx=\"x\" EN=\"A\"/>\n <b EN=\"B\"/>\n</texts>", "line 3: entry \"b\" lacks the attribute \"ctx\""},
      {"<texts>\n <a EN=\"A\" RU=\"Б\"/>\n <b RU=\"\"/>\n</texts>", "line 3: entry \"b\" has an empty \"RU\" text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Written under the name of the game's own dictionary, since DeclareAssets checks that one;
    // the temporary asset root makes it find this file.
    WriteAsset("Localization", c.xml);
    try {
      game::DeclareAssets();
      // Reached only if DeclareAssets returns without throwing.
      ADD_FAILURE() << "the start-up went on";
    } catch (const engine::AssetError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Localization.xml: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

TEST_F(DictionaryTest, ABrokenDictionaryMetDuringPlayIsAnErrorLineAndEmptyTexts) {
  // Creating the source succeeds even with a broken asset. The error comes with the first lookup,
  // which is why the capture can start after this line.
  game::DTextSource& source = Source("EN", "<texts>\n  <play EN=\"Play\">\n</texts>");
  engine::LogCapture log;
  EXPECT_EQ(source.GetLocalText(std::string("play")), "");
  EXPECT_TRUE(log.Contains("Dict.xml: line 3: Start-end tags mismatch"));
  EXPECT_EQ(log.Count("Start-end tags mismatch"), 1) << "reported once, not at every lookup";
}

}  // namespace
