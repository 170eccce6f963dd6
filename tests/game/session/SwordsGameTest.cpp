/*
 * Checks how a round of the game ends, without simulating any fighting. The fixture builds the
 * game scene, adds a player, sets two bots and starts the round; the tests then report a bot's
 * death with CheckEndGame and the player's with EndGame(false). The first result stands, and its
 * screen appears only after a delay, so the tests let time run before they look. A revive through
 * the extra life puts the round back into play with its kills kept.
 */
#include "game/session/SwordsGame.h"

#include <gtest/gtest.h>

#include "game/arena/SpawnController.h"
#include "game/combat/CharactersController.h"
#include "game/combat/camera/CameraController.h"
#include "game/content/GameSceneBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenExtraLife.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenMenu.h"
#include "game/ui/screens/ScreenWin.h"
#include "tests/support/TestApp.h"

using game::GameManager;
using game::StateGameEnum;

namespace {

// The game scene at its menu, with a player and a level of two bots, the round started.
class SwordsGameTest : public ::testing::Test {
 protected:
  // The order matters: the menu must be up first, and the player and the bot count are in place
  // before Play. The camera's view is read just before Play, which changes it from Close to Play.
  void SetUp() override {
    app.LoadScene("game_universal", game::BuildGameScene);
    ASSERT_TRUE(app.StepUntil([] { return Screen<game::ScreenMenu>()->IsShown(); }, 600));
    session = &game::SwordsGame::Instance();
    player = engine::CreateGameObject("Player")->AddComponent<game::Player>();
    session->CharactersController()->AddCharacter(player);
    // With two bots the first CheckEndGame leaves the round open and the second one wins it.
    session->CharactersController()->SetCountBot(2);
    viewAtMenu = session->CameraController()->CameraFallow()->CurrentView();
    session->Play();
  }

  // Static, so that the lambda in SetUp, which captures nothing, can call it.
  template <class T>
  static T* Screen() {
    return game::GUIController::Instance().FoundScreen<T>();
  }
  // Runs 0.05 s past the delay, so that rounding to whole frames cannot stop just short of the
  // result.
  void WaitForResult() { app.RunFor(game::SwordsGame::ResultDelaySeconds + 0.05f); }

  test::TestApp app;
  game::SwordsGame* session = nullptr;
  game::Player* player = nullptr;
  game::CameraFollow::View viewAtMenu = game::CameraFollow::View::Play;
};

TEST_F(SwordsGameTest, PlayStartsTheRoundWithTheHudAndTheCameraAtItsPlace) {
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), StateGameEnum::Game);
  EXPECT_TRUE(Screen<game::ScreenGame>()->IsShown());
  EXPECT_EQ(session->CameraController()->CameraFallow()->CurrentView(), game::CameraFollow::View::Play);
  EXPECT_EQ(viewAtMenu, game::CameraFollow::View::Close) << "the menu's intro move";
}

TEST_F(SwordsGameTest, KillingTheLevelsBotsWinsOnceAndPaysTheLevelsReward) {
  session->CheckEndGame();
  EXPECT_FALSE(session->IsEndGame());
  session->CheckEndGame();
  session->EndGame(false);  // the player falling in the same frame changes nothing
  session->CheckEndGame();  // nor does a later kill
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), StateGameEnum::Pause);
  // CheckEndGame has run three times, yet the count stays at 2: the call after the end is not
  // counted.
  EXPECT_EQ(session->CharactersController()->CountKilled(), 2);
  EXPECT_EQ(session->CameraController()->CameraFallow()->CurrentView(), game::CameraFollow::View::Close);

  // Stops at 2.4 s, just before the result is due; the next 0.2 s carry the clock to 2.6 s, just
  // past it.
  app.RunFor(game::SwordsGame::ResultDelaySeconds - 0.1f);
  EXPECT_FALSE(Screen<game::ScreenWin>()->IsShown()) << "the result waits 2.5 s";
  app.RunFor(0.2f);
  EXPECT_TRUE(Screen<game::ScreenWin>()->IsShown());
  EXPECT_FALSE(Screen<game::ScreenGame>()->IsShown());
  EXPECT_GT(session->SpawnController()->RewardLevel(), 0);
  EXPECT_EQ(Screen<game::ScreenWin>()->Reward(), session->SpawnController()->RewardLevel());
  EXPECT_FALSE(Screen<game::ScreenExtraLife>()->IsShown());
}

TEST_F(SwordsGameTest, ARevivedPlayerKeepsEarlierKillsAndCanStillWin) {
  session->CheckEndGame();
  session->EndGame(false);
  WaitForResult();
  auto* offer = Screen<game::ScreenExtraLife>();
  ASSERT_TRUE(offer->IsShown());
  ASSERT_TRUE(offer->OnSuccessWatch);
  // Calls the success callback directly in place of a watched video, so the test needs no ad.
  offer->OnSuccessWatch();
  EXPECT_TRUE(player->IsImmortality()) << "protected again after the extra life";
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), StateGameEnum::Game);

  // One call is enough: the kill from before the death and this one make 2.
  session->CheckEndGame();
  WaitForResult();
  EXPECT_TRUE(Screen<game::ScreenWin>()->IsShown());
}

TEST_F(SwordsGameTest, ASecondDeathInTheLevelGoesStraightToTheFailScreen) {
  session->EndGame(false);
  WaitForResult();
  auto* offer = Screen<game::ScreenExtraLife>();
  offer->OnSuccessWatch();
  // Only the callback ran, so the offer is hidden by hand. Otherwise the check below could not
  // tell a leftover offer from a new one.
  offer->Hide();
  session->EndGame(false);
  WaitForResult();
  EXPECT_FALSE(offer->IsShown());
  EXPECT_TRUE(Screen<game::ScreenFail>()->IsShown());
  EXPECT_FALSE(Screen<game::ScreenGame>()->IsShown());
}

TEST_F(SwordsGameTest, WithAdsDisabledADeathSkipsTheExtraLife) {
  game::RuntimeConsoleConfig noAds;
  noAds.DisableAds = true;
  // Initialises the manager again in the middle of the round, so the Game state is passed in to
  // keep the round running.
  GameManager::Instance().Init(true, false, StateGameEnum::Game, nullptr, 0, &noAds);
  session->EndGame(false);
  WaitForResult();
  EXPECT_FALSE(Screen<game::ScreenExtraLife>()->IsShown());
  EXPECT_TRUE(Screen<game::ScreenFail>()->IsShown());
}

TEST_F(SwordsGameTest, RestartRebuildsTheSceneThroughTheLoadingScene) {
  // The fixture loads just the game scene, so the name that Restart goes to gets an empty scene
  // here. The test stops there and does not follow the way back into the game.
  app.GetEngine().Scenes().Register("loading", [](engine::Scene&) {});
  session->Restart();
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "loading");
}

}  // namespace
