// The whole start of a run: the first scene, the loading scene, the game scene and its menu.

#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "engine/audio/StockClips.h"
#include "engine/core/Log.h"
#include "game/content/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenFakeLoading.h"
#include "game/ui/screens/ScreenLoadingScene.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/TestApp.h"

namespace {

TEST(StartUpFlowTest, BootGoesThroughLoadingIntoTheMenuWithOneBarAcrossBothScenes) {
  test::TestApp app;
  engine::LogCapture log;
  engine::StockClips::RegisterAll();  // the menu's tune among them
  game::RegisterScenes();
  app.GetEngine().Scenes().LoadSceneNow(game::scenes::Boot);

  ASSERT_TRUE(app.StepUntil([&] { return app.ActiveScene().Name() == "loading"; }, 10));
  auto* bar = engine::FindObjectOfType<game::ScreenLoadingScene>();
  ASSERT_TRUE(bar);
  float highest = 0;
  std::string firstText;
  // The bar belongs to the loading scene, so it is read only while that scene is active, and
  // before each step that might replace it. Keeping the highest value catches an overshoot in any
  // frame.
  while (app.ActiveScene().Name() == "loading") {
    if (firstText.empty()) firstText = bar->PercentText();
    highest = std::max(highest, bar->Progress());
    app.Step();
  }
  EXPECT_EQ(firstText, "0%");
  // The loading scene may fill the bar up to 0.4 and the game scene's screen must go on from at
  // least 0.4, so the player sees no jump backwards.
  EXPECT_LE(highest, 0.4f);
  EXPECT_TRUE(log.Contains("LoadingScene start"));
  EXPECT_TRUE(log.Contains("LoadingScene: finish loading"));

  EXPECT_EQ(app.ActiveScene().Name(), "game_universal");
  auto* fake = engine::FindObjectOfType<game::ScreenFakeLoading>(true);
  // Gives the new scene two frames to start before its loading screen is read.
  app.Step(2);
  EXPECT_TRUE(fake->IsShown());
  EXPECT_GE(fake->Progress(), 0.4f);
  ASSERT_TRUE(app.StepUntil([] { return engine::FindObjectOfType<game::ScreenMenu>() != nullptr; }, 600));
  EXPECT_EQ(game::GameManager::Instance().CurrentStateGame(), game::StateGameEnum::Menu);
  // The menu can exist slightly before the loading screen has gone, hence the short wait.
  app.RunFor(0.2f);
  EXPECT_FALSE(fake->IsShown());
  EXPECT_FALSE(log.Contains("not found in scene"));
  // An id of -1 means that no tune was started; any other id is then checked to be really playing.
  const int music = game::GameManager::Instance().IdMusic();
  EXPECT_NE(music, -1) << "the menu has its tune";
  EXPECT_TRUE(engine::SoundManager::Instance().IsPlaying(music));
}

}  // namespace
