// The main menu, the HUD, the settings and the toast of the game scene.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizeMe.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteController.h"
#include "game/session/SwordsGame.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenSetting.h"
#include "game/ui/widgets/CustomToast.h"
#include "game/ui/widgets/LevelCaption.h"
#include "game/ui/widgets/ToastMessage.h"
#include "tests/game/ui/GameSceneScreens.h"

namespace {

using test::GameSceneScreensTest;

TEST_F(GameSceneScreensTest, PlayStartsTheRoundAndLeavesTheHudInPlaceOfTheMenu) {
  ASSERT_TRUE(Press("ButtonPlay"));
  EXPECT_EQ(game::GameManager::Instance().CurrentStateGame(), game::StateGameEnum::Game);
  EXPECT_TRUE(Screen<game::ScreenGame>()->IsShowed());
  // The menu stops counting as shown at once, but its button can still be found until the fade is
  // over, hence the wait before the last check.
  EXPECT_FALSE(Screen<game::ScreenMenu>()->IsShowed());
  app.RunFor(0.3f);
  EXPECT_EQ(Ui().FindButton("ButtonPlay"), nullptr) << "the menu has faded out";
}

TEST_F(GameSceneScreensTest, TheGamepadsAPressesTheTopScreensMainButton) {
  auto& input = app.GetEngine().GetInput();
  // One frame with the key down is enough: the round has to start within that step, without
  // waiting for the release.
  input.SetKey(engine::Key::Submit, true);
  app.Step();
  input.SetKey(engine::Key::Submit, false);
  EXPECT_EQ(game::GameManager::Instance().CurrentStateGame(), game::StateGameEnum::Game) << "the menu's play";
}

// No screen sets its fixed captions itself: each label's own DLocalizeMe does when it starts.
TEST_F(GameSceneScreensTest, StaticLabelsTakeTheDictionarysTextsWhenTheyStart) {
  // The dictionary text has no bold tags of its own; the label keeps them around it.
  EXPECT_EQ(TextOf("ButtonPlay"), "<b>" + Local("button_play") + "</b>");
  EXPECT_EQ(TextOf("ButtonShopSkin"), "<b>" + Local("button_shop_skin") + "</b>");
  // The settings screen has to be shown first, because its labels get their texts when they start.
  ShowAndSettle(Screen<game::ScreenSetting>());
  EXPECT_EQ(TextOf("Sound"), Local("title_sound"));
  // Counted so that the loop cannot pass by finding no labels at all.
  int localized = 0;
  for (game::DLocalizeMe* label : engine::FindObjectsOfType<game::DLocalizeMe>()) {
    const engine::Text* text = label->GetGameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << label->GetGameObject().Name();
    EXPECT_FALSE(text->GetText().empty()) << label->GetGameObject().Name();
    ++localized;
  }
  EXPECT_GT(localized, 10);
}

struct WheelCase {
  // Minutes are not carried into hours: 4500 seconds is 75 minutes and reads "75:00", while 61
  // seconds reads "01:01".
  int seconds;
  bool ready;
  // The ready text cannot stand in the table, since the parameters are made before the scene and
  // its dictionary are loaded; the test looks it up when it runs.
  const char* label;  // empty: the ready text
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.seconds << (c.ready ? " ready" : ""); }

class MenuWheelLabelTest : public GameSceneScreensTest, public ::testing::WithParamInterface<WheelCase> {};

INSTANTIATE_TEST_SUITE_P(Countdown, MenuWheelLabelTest,
                         ::testing::Values(WheelCase{61, false, "01:01"}, WheelCase{4500, false, "75:00"},
                                           WheelCase{9, false, "00:09"}, WheelCase{0, true, ""}));

TEST_P(MenuWheelLabelTest, FollowsTheWheelsCountdownAndEnablesTheButtonOnlyWhenReady) {
  // The test fires the wheel's event itself in place of waiting for a countdown. No frame runs
  // between the event and the checks, so the wheel's own timer cannot overwrite the label in
  // between.
  game::RouletteController* wheel = game::SwordsGame::Instance().RouletteController();
  wheel->OnTimerAction.Invoke(std::chrono::seconds(30), false);  // a state to move away from
  wheel->OnTimerAction.Invoke(std::chrono::seconds(GetParam().seconds), GetParam().ready);
  const std::string expected = GetParam().ready ? Local("roulette_ready") : GetParam().label;
  EXPECT_EQ(TextOf("ButtonRoulette"), expected);
  EXPECT_EQ(Ui().FindButton("ButtonRoulette")->Interactable(), GetParam().ready);
}

struct LevelCase {
  // Counted from zero, while the labels count from one: saved level 9 reads "10" with "11" next,
  // which also covers the step to two digits.
  int savedLevel;
  const char* current;
  const char* next;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "saved " << c.savedLevel; }

class HudLevelLabelsTest : public GameSceneScreensTest, public ::testing::WithParamInterface<LevelCase> {};

INSTANTIATE_TEST_SUITE_P(Levels, HudLevelLabelsTest, ::testing::Values(LevelCase{0, "1", "2"}, LevelCase{9, "10", "11"}));

TEST_P(HudLevelLabelsTest, ReadTheCurrentAndTheNextLevelCountingFromOne) {
  // Set before the press on play, so that the round and its HUD start with this level.
  game::DataManager::Instance().SetIdLevel(GetParam().savedLevel);
  ASSERT_TRUE(Press("ButtonPlay"));
  app.Step(2);
  EXPECT_EQ(TextOf("LastLevel"), GetParam().current);
  EXPECT_EQ(TextOf("NextLevel"), GetParam().next);
}

TEST_F(GameSceneScreensTest, TheMenuNamesTheLevelAndOnlyABonusLevelCarriesTheHudsBonusMark) {
  app.Step();
  EXPECT_EQ(TextOf("LevelCaption"), "<b>LEVEL 1</b>") << "the saved level 0, counted from one";
  using Mode = game::LevelCaption::Mode;
  // CaptionFor is told whether the level is a bonus one and does not work it out from the number.
  // A bonus replaces the level's name in one mode; in the other, an ordinary level gives an empty
  // text. The bold tags seen on the label above are not part of the result.
  const struct {
    Mode mode;
    int savedLevel;
    bool bonus;
    std::string caption;
  } cases[] = {
      {Mode::LevelName, 0, false, "LEVEL 1"},
      {Mode::LevelName, 8, false, "LEVEL 9"},
      {Mode::LevelName, 4, true, Local("title_bonus_level")},
      {Mode::BonusMark, 3, false, ""},
      {Mode::BonusMark, 4, true, Local("title_bonus")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::LevelCaption::CaptionFor(c.mode, c.savedLevel, c.bonus), c.caption) << c.savedLevel;
  }
}

// Starts each test inside a running round with the HUD on screen.
class HudTest : public GameSceneScreensTest {
 protected:
  void SetUp() override {
    // Has to come first: it loads the scene and waits for the menu whose play button is pressed
    // next.
    GameSceneScreensTest::SetUp();
    ASSERT_TRUE(Press("ButtonPlay"));
    app.Step(2);
    hud = Screen<game::ScreenGame>();
  }
  // Searches inactive objects too, because the label is switched off whenever no cheer is running.
  // Gives null if there is no such object.
  engine::Text* Chant() {
    engine::GameObject* object = engine::FindGameObject("Chant", true);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  }

  game::ScreenGame* hud = nullptr;
};

TEST_F(HudTest, ACheerGrowsInStaysAndGoesAndANewOneStartsItAgain) {
  ASSERT_NE(Chant(), nullptr);
  EXPECT_FALSE(Chant()->GetGameObject().ActiveSelf()) << "no cheer before a kill";
  hud->ShowChant();
  ASSERT_TRUE(Chant()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Chant()->GetText().empty());
  EXPECT_NE(Chant()->GetText().find('!'), std::string::npos) << "a dictionary text, not a key";
  // The second cheer starts at 0.7 seconds. At 1.4 it has run for 0.7 and must still be there; at
  // 1.85 it has run for 1.15 and must be gone. An end timer left over from the first cheer would
  // have switched the label off before the check at 1.4.
  app.RunFor(0.7f);
  hud->ShowChant();
  app.RunFor(0.7f);
  EXPECT_TRUE(Chant()->GetGameObject().ActiveSelf()) << "the second cheer runs its full time";
  app.RunFor(0.45f);
  EXPECT_FALSE(Chant()->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, APressAnywhereOnTheHudSteersThroughTheJoystickAxes) {
  engine::Input& input = app.GetEngine().GetInput();
  // Down, moves and up share pointer id 1, which makes them one finger. The stick is centred where
  // it lands: 150 to the right gives a full 1, and 75 down gives -0.5, as window y grows downwards
  // while the axis grows upwards. The release must bring both axes back to exactly 0.
  Ui().Dispatch({engine::PointerEvent::Type::Down, 1, {300, 1200}});
  Ui().Dispatch({engine::PointerEvent::Type::Move, 1, {450, 1200}});
  EXPECT_NEAR(input.GetAxis("Horizontal"), 1.0f, 0.01f) << "a full radius to the right";
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.0f, 0.01f);
  Ui().Dispatch({engine::PointerEvent::Type::Move, 1, {300, 1275}});
  EXPECT_NEAR(input.GetAxis("Vertical"), -0.5f, 0.01f) << "down on screen, from where the finger landed";
  Ui().Dispatch({engine::PointerEvent::Type::Up, 1, {300, 1275}});
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(HudTest, SteeringFromTheKeysShowsOnTheStick) {
  auto* stick = engine::FindGameObject("Joystick")->GetComponent<engine::Joystick>();
  engine::Input& input = app.GetEngine().GetInput();
  // The value is set under its own source name, apart from the touch on the stick. The knob
  // follows on the next frame, so each change needs a step before it is checked.
  input.SetAxis("Horizontal", "keyboard", 1);
  app.Step();
  EXPECT_NEAR(stick->KnobPosition().x - stick->BasePosition().x, stick->Radius(), 0.5f);
  EXPECT_NEAR(stick->KnobPosition().y, stick->BasePosition().y, 0.5f);
  input.SetAxis("Horizontal", "keyboard", 0);
  app.Step();
  EXPECT_EQ(stick->KnobPosition(), stick->BasePosition());
}

TEST_F(HudTest, TheMovementHintFadesInAndOut) {
  auto* hint = engine::FindGameObject("HelperText")->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(hint->Alpha(), 0.0f);
  hud->ShowHelperTutor(true);
  // A little longer than the fade. The exact comparison means the fade must land on its end value
  // and not just near it.
  app.RunFor(0.55f);
  EXPECT_EQ(hint->Alpha(), 1.0f);
  hud->ShowHelperTutor(false);
  app.RunFor(0.55f);
  EXPECT_EQ(hint->Alpha(), 0.0f);
}

TEST_F(GameSceneScreensTest, SettingsShowTheStoredVolumesAndSaveASwitchAtOnce) {
  game::DataManager& data = game::DataManager::Instance();
  // Opposite values, set before the screen opens, so that swapped switches or switches left at a
  // default would be noticed.
  data.SetSoundValue(0, false);
  data.SetMusicValue(1, false);
  ASSERT_TRUE(Press("ButtonSettings"));
  app.RunFor(0.3f);
  auto* sound = Ui().FindControl<engine::Toggle>("SoundSwitch");
  auto* music = Ui().FindControl<engine::Toggle>("MusicSwitch");
  ASSERT_TRUE(sound && music);
  EXPECT_FALSE(sound->IsOn());
  EXPECT_TRUE(music->IsOn());

  // Removes anything written so far; if the file is there after the press, the switch must have
  // saved it.
  std::filesystem::remove(data.FilePath());
  ASSERT_TRUE(PressOn(*sound));
  EXPECT_EQ(data.SoundValue(), 1.0f);
  EXPECT_TRUE(std::filesystem::exists(data.FilePath())) << "saved at once";
  ASSERT_TRUE(PressOn(*music));
  EXPECT_EQ(data.MusicValue(), 0.0f);

  ASSERT_TRUE(Press("ButtonClose"));
  EXPECT_FALSE(Screen<game::ScreenSetting>()->IsShowed());
}

TEST_F(GameSceneScreensTest, AToastDuringAnotherShowsOnlyTheNewTextForItsFullTime) {
  game::CustomToast* toast = game::ToastMessage::Current();
  ASSERT_NE(toast, nullptr);
  auto* group = engine::FindGameObject("Toast")->GetComponent<engine::CanvasGroup>();
  game::ToastMessage::ShowCustom("first");
  app.RunFor(0.5f);
  game::ToastMessage::ShowCustom("second");
  EXPECT_EQ(toast->Message(), "second");
  EXPECT_EQ(group->Alpha(), 0.0f) << "it starts again from nothing";
  // A toast fades in for AnimaTime, holds for ShowTime and fades out for AnimaTime. This stops
  // 0.05 seconds before the second toast's hold ends.
  app.RunFor(toast->AnimaTime() + toast->ShowTime() - 0.05f);
  EXPECT_EQ(group->Alpha(), 1.0f) << "still held, though the first would be gone";
  // Covers the 0.05 seconds of hold that remain and the whole fade-out, with another 0.05 to
  // spare.
  app.RunFor(toast->AnimaTime() + 0.1f);
  EXPECT_EQ(group->Alpha(), 0.0f);
}

}  // namespace
