// The real game from its first scene, driven through the automation layer as a player would.

#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/AutoPlayer.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/combat/fighter/Player.h"
#include "game/content/Fireworks.h"
#include "game/progression/DataManager.h"
#include "game/progression/save/Base64.h"
#include "game/progression/save/SaveFile.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/PlaceholderAdProvider.h"
#include "game/services/ads/UpdateBannerZone.h"
#include "game/session/StateDump.h"
#include "tests/support/RealGame.h"

namespace {

class WholeGameTest : public ::testing::Test {
 protected:
  void Boot(uint64_t seed, test::Consent consent = test::Consent::AcceptedBefore) {
    app.reset();  // one engine at a time
    app = std::make_unique<test::TestApp>();
    test::BootRealGame(*app, seed, consent);
  }
  // Plays the script to its end (or its failure) and answers the failure, empty when none.
  std::string Play(const std::string& text) {
    app::ScriptRunner runner(std::get<app::Script>(app::ParseScript(text, "whole.txt")));
    engine::Application::ClearQuitRequest();
    for (int frame = 0; frame < 60 * 600 && !engine::Application::IsQuitRequested(); ++frame) {
      runner.BeforeFrame(app->GetEngine());
      app->Step();
    }
    return runner.Failure();
  }
  std::unique_ptr<test::TestApp> app;
};

TEST_F(WholeGameTest, TheSameSeedAndScriptGiveTheSameFinalState) {
  const std::string script = "wait 3.5\nplay\nfight\nwait 3\n";
  nlohmann::json first;
  for (int run = 0; run < 2; ++run) {
    Boot(11);
    ASSERT_EQ(Play(script), "");
    nlohmann::json state = game::DumpGameState();
    if (run == 0)
      first = state;
    else
      EXPECT_EQ(state, first);
  }
}

TEST_F(WholeGameTest, AMenuToRoundToResultRunKeepsTheDumpedStateInStep) {
  Boot(5);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect scene == \"game_universal\"\n"
      "expect state == 0\n"
      "expect level == 0\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "play\n"
      "expect state == 2\n"
      "expect round.killsNeeded >= 1\n"
      "fight\n"
      "expect state == 1\n"
      "expect round.endGame == true\n"
      "wait 6\n");
  EXPECT_EQ(failure, "");
  // Won or lost, the round ended in a result screen: the next level's or the same level's start.
  const nlohmann::json state = game::DumpGameState();
  const auto& screens = state["screens"];
  const bool result = std::find(screens.begin(), screens.end(), "ScreenWin") != screens.end() ||
                      std::find(screens.begin(), screens.end(), "ScreenFail") != screens.end() ||
                      std::find(screens.begin(), screens.end(), "ScreenExtraLife") != screens.end();
  EXPECT_TRUE(result) << state.dump();
}

TEST_F(WholeGameTest, TheDumpedButtonsAreThoseOfTheScreenOnTop) {
  Boot(2);
  const auto listed = [] {
    const nlohmann::json buttons = game::DumpGameState()["buttons"];
    return std::find(buttons.begin(), buttons.end(), "ButtonPlay") != buttons.end();
  };
  ASSERT_EQ(Play("wait 3.5\n"), "");
  EXPECT_TRUE(listed()) << "the menu's play button";
  ASSERT_EQ(Play("play\nwait 0.5\n"), "");
  EXPECT_FALSE(listed()) << "the menu is gone in the round";
}

TEST_F(WholeGameTest, AtTheMenuAHeldDirectionLeavesTheFighterStanding) {
  Boot(4);
  ASSERT_EQ(Play("wait 3.5\n"), "");
  const nlohmann::json before = game::DumpGameState()["round"]["player"];
  ASSERT_EQ(Play("joystick 1 1\nwait 5\nrelease\nexpect screens.0 == \"ScreenMenu\"\n"), "");
  const nlohmann::json after = game::DumpGameState()["round"]["player"];
  EXPECT_EQ(after["dead"], false) << "walked off the island behind the menu";
  for (int axis : {0, 2}) EXPECT_NEAR(after["position"][axis], before["position"][axis], 0.05) << axis;
}

TEST_F(WholeGameTest, TheBuiltInPlayerWaitsForButtonsInsteadOfClickingIntoThem) {
  Boot(3);
  std::ostringstream lines;
  app::AutoPlayer player(2, lines);
  engine::LogCapture log;
  engine::Application::ClearQuitRequest();
  for (int frame = 0; frame < 60 * 600 && !engine::Application::IsQuitRequested(); ++frame) {
    player.BeforeFrame(app->GetEngine());
    app->Step();
  }
  EXPECT_EQ(player.LevelsPlayed(), 2) << lines.str();
  EXPECT_EQ(log.Count("UI click"), 0);
}

// Level 1 won and its reward tripled through the placeholder video, level 2 lost by running off
// the island, the extra life refused and the level restarted. The seed gives a first round that
// the built-in player wins.
TEST_F(WholeGameTest, AWinTakenTimesThreeThenAFallRefusedAndRestarted) {
  Boot(5);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect money == 0\n"
      "play\n"
      "fight\n"
      "expect round.kills == 2\n"
      "wait 5\n"
      "expect screens.1 == \"ScreenWin\"\n"
      "expect level == 1\n"  // the win screen advances the level as it shows
      "expect money == 1\n"  // the coins picked up in the round
      "tap ButtonMultiply\n"
      "tap CloseButton\n"  // the placeholder video watched to its end
      "wait 4\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "tap CloseButton\n"  // the menu's interstitial: a placeholder video holds off no ad
      "expect level == 1\n"
      "expect money == 151\n"  // 3 x 50, paid once
      "expect round.killsNeeded == 3\n"
      "play\n"
      "joystick -1 1\n"
      "wait 6\n"
      "release\n"
      "expect round.player.dead == true\n"
      "expect round.player.position.1 < -0.5\n"
      "expect screens.2 == \"ScreenExtraLife\"\n"
      "expect round.canExtraLife == false\n"
      "wait 2\n"  // the no button shows 2 s after the offer
      "tap ButtonNoThanks\n"
      "wait 2\n"
      "expect screens.1 == \"ScreenFail\"\n"
      "tap ButtonRestart\n"
      "wait 4\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect state == 0\n"
      "expect level == 1\n"
      "expect money == 151\n"
      "expect round.player.dead == false\n");
  EXPECT_EQ(failure, "");
}

// A first run as a player meets it: the privacy policy accepted, then no-ads bought through the
// local store's own panel. Ads stay off in the save, the banner goes and the menu stops offering it.
TEST_F(WholeGameTest, AFreshRunAcceptsThePolicyAndBuysNoAdsThroughTheStoresPanel) {
  Boot(4, test::Consent::Asked);
  const std::string failure = Play(
      "wait 1\n"
      "expect scene == \"policy\"\n"
      "expect policyAccepted == false\n"
      "expect buttons.0 == \"ButtonPolicyOk\"\n"
      "tap ButtonPolicyOk\n"
      "wait 4\n"
      "expect policyAccepted == true\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect adsDisabled == false\n"
      "tap ButtonNoAds\n"
      "frames 2\n"
      "expect adsDisabled == false\n"
      "tap ButtonStoreBuy\n"
      "frames 2\n"
      "expect adsDisabled == true\n"
      "wait 2\n"
      "expect screens.0 == \"ScreenMenu\"\n");
  ASSERT_EQ(failure, "");
  EXPECT_EQ(engine::FindGameObject("ButtonNoAds", true)->ActiveSelf(), false) << "the menu no longer offers it";
  auto* ads = game::AdsController::Instance();
  auto placeholder = std::dynamic_pointer_cast<game::PlaceholderAdProvider>(ads->Provider());
  ASSERT_NE(placeholder, nullptr);
  EXPECT_FALSE(placeholder->HasBanner(ads->Config().bannerIdAndroid.at(0)));
  EXPECT_EQ(game::UpdateBannerZone::Instance().AdBannerHeight(), 0.0f);
  game::DataManager::Instance().Load();
  EXPECT_TRUE(game::DataManager::Instance().IsAdsDisabled()) << "read back from the save file";
  EXPECT_TRUE(std::filesystem::exists(app->DataDir() / "receipts.json"));
}

TEST_F(WholeGameTest, TheScriptsPlayStepAcceptsThePolicyAndWaitsForTheMenu) {
  Boot(2, test::Consent::Asked);
  EXPECT_EQ(Play("wait 0.5\nplay\nexpect state == 2\nexpect policyAccepted == true\n"), "");
}

// The built-in player meets the policy on a fresh data directory and accepts it before it plays.
TEST_F(WholeGameTest, TheBuiltInPlayerAcceptsThePolicyFirst) {
  Boot(3, test::Consent::Asked);
  std::ostringstream lines;
  app::AutoPlayer player(1, lines);
  engine::Application::ClearQuitRequest();
  for (int frame = 0; frame < 60 * 300 && !engine::Application::IsQuitRequested(); ++frame) {
    player.BeforeFrame(app->GetEngine());
    app->Step();
  }
  EXPECT_EQ(player.LevelsPlayed(), 1) << lines.str();
  EXPECT_EQ(game::DumpGameState()["policyAccepted"], true);
}

// The wheel from the menu: it spins and pays at once, the player declines the second spin and the
// doubled prize, and the menu's wheel button turns into the countdown.
TEST_F(WholeGameTest, TheWheelPaysAtOnceAndTheMenuCountsDownToItsNextOpening) {
  Boot(3);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect wheel.ready == true\n"
      "expect money == 0\n"
      "tap ButtonRoulette\n"
      "wait 4\n"
      "expect money >= 50\n"
      "wait 1.5\n"  // the decline button comes after the second-spin offer
      "tap ButtonRouletteNo\n"
      "wait 0.5\n"
      "expect screens.3 == \"ScreenDoubleReward\"\n"
      "wait 1.5\n"
      "tap ButtonNoDouble\n"
      "wait 1\n"
      "expect wheel.ready == false\n"
      "expect wheel.secondsLeft >= 3590\n"
      "expect screens.0 == \"ScreenMenu\"\n");
  ASSERT_EQ(failure, "");
  const nlohmann::json state = game::DumpGameState();
  EXPECT_EQ(state["screens"].size(), 2u) << state.dump();
  engine::Button* wheelButton = engine::Engine::Current().System<engine::UiSystem>().FindButton("ButtonRoulette");
  ASSERT_NE(wheelButton, nullptr);
  EXPECT_FALSE(wheelButton->Interactable());
  const std::string label = wheelButton->GetGameObject().GetComponentInChildren<engine::Text>()->GetText();
  EXPECT_TRUE(label.starts_with("59:5") || label == "60:00") << label;
}

// From a fresh start: the quest screen opened from the menu, a won round whose tripled reward
// finishes the coin quest, and the quest paid from the screen. The seed gives a first set with a
// coin quest first and a first round that the built-in player wins.
TEST_F(WholeGameTest, AQuestSeenInTheMenuIsFinishedInARoundAndPaidOnTheQuestScreen) {
  Boot(101);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect quests.0.type == 2\n"  // GetMoney
      "expect quests.0.progress == 0\n"
      "tap ButtonQuests\n"
      "wait 0.5\n"
      "expect screens.2 == \"ScreenDailyQuest\"\n"
      "tap ButtonQuestsHome\n"
      "wait 0.5\n"
      "play\n"
      "fight\n"
      "expect round.kills == 2\n"
      "wait 5\n"
      "expect screens.1 == \"ScreenWin\"\n"
      "expect quests.0.progress == 0\n"  // no coin picked up
      "tap ButtonMultiply\n"
      "tap CloseButton\n"
      "wait 4\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "tap CloseButton\n"  // the menu's interstitial: a placeholder video holds off no ad
      "expect money == 150\n"
      "expect quests.0.complete == true\n"
      "expect quests.0.claimed == false\n"
      "tap ButtonQuests\n"
      "wait 0.5\n"
      "tap ButtonGetReward\n"
      "expect money == 250\n"
      "expect quests.0.claimed == true\n"
      "expect quests.1.complete == false\n");
  EXPECT_EQ(failure, "");
}

// A save written by hand with coins for one weapon: the weapon shop sells a random one, the dump
// follows the purchase and the save file keeps it.
TEST_F(WholeGameTest, AWeaponBoughtWithCoinsFromAHandWrittenSaveIsOwnedEquippedAndSaved) {
  app.reset();
  app = std::make_unique<test::TestApp>();
  const std::filesystem::path save = app->DataDir() / "MainProfile.json";
  ASSERT_TRUE(engine::WriteFileAtomically(save, game::Base64::Encode(
                                                    R"({"PlayerData":{"Money":650,"IdLastLevel":2,"CurrentTypeWeapon":3,)"
                                                    R"("UnlockWeapons":[3],"UnlockSkins":[0]}})")));
  test::BootRealGame(*app, 4);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect money == 650\n"
      "expect weapons.current == 3\n"
      "expect weapons.owned.0 == 3\n"
      "tap ButtonShopWeapon\n"
      "wait 1\n"
      "tap ButtonBuy\n"
      "expect money == 150\n"
      "expect weapons.owned.0 == 3\n"
      "expect weapons.owned.1 != 3\n"
      "wait 3.5\n"
      "tap ButtonShopClose\n"
      "wait 2\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect skins.current == 0\n");
  ASSERT_EQ(failure, "");
  const nlohmann::json weapons = game::DumpGameState()["weapons"];
  ASSERT_EQ(weapons["owned"].size(), 2u);
  EXPECT_EQ(weapons["current"], weapons["owned"][1]) << "the prize is equipped";

  const std::optional<std::string> text = engine::ReadWholeFile(save);
  ASSERT_TRUE(text);
  const std::optional<game::GameData> saved = game::SaveFile::Decode(*text);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->PlayerData.Money, 150);
  EXPECT_EQ(saved->PlayerData.IdLastLevel, 2);
  EXPECT_EQ(static_cast<int>(saved->PlayerData.CurrentTypeWeapon), weapons["current"].get<int>());
  ASSERT_EQ(saved->PlayerData.UnlockWeapons.size(), 2u);
  EXPECT_EQ(static_cast<int>(saved->PlayerData.UnlockWeapons[1]), weapons["current"].get<int>());
}

// The won round of the seed that wins its first level: the camera's close-up brings the
// fireworks along.
TEST_F(WholeGameTest, AVictoryBringsTheFireworksIntoTheCloseUp) {
  Boot(7);
  ASSERT_EQ(Play("wait 3.5\nplay\nfight\nexpect round.kills == 2\nwait 2\n"), "");
  engine::GameObject* show = engine::FindGameObject("Fireworks");
  ASSERT_NE(show, nullptr) << "the victory's fireworks are up";
  EXPECT_GE(show->GetComponent<game::content::Fireworks>()->ShellsBurst(), 2);
}

// The menu's and the victory's close-ups show the player big: every part is drawn at its full
// detail there, though the round parts would turn coarse on a screen a twentieth as tall.
TEST_F(WholeGameTest, TheCloseUpsDrawThePlayerAtFullDetail) {
  Boot(7);
  const auto expectFullDetail = [](const char* view) {
    const engine::Camera* camera = engine::Camera::Main();
    const std::vector<game::Player*> players = engine::FindObjectsOfType<game::Player>();
    ASSERT_TRUE(camera) << view;
    ASSERT_EQ(players.size(), 1u) << view;
    const engine::GameObject* player = &players.front()->GetGameObject();
    const float height = camera->PixelSize().y;
    const engine::ScreenSpan screen(*camera, height), tiny(*camera, height / 20);
    int coarseWhenTiny = 0;
    for (const engine::MeshRenderer* part : player->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!part->GetMesh()) continue;
      EXPECT_EQ(part->MeshSeenBy(screen)->Name(), part->GetMesh()->Name()) << view;
      coarseWhenTiny += part->MeshSeenBy(tiny) != part->GetMesh();
    }
    EXPECT_GE(coarseWhenTiny, 10) << view << ": the body's round parts";
  };
  ASSERT_EQ(Play("wait 3.5\n"), "");
  expectFullDetail("the menu");
  ASSERT_EQ(Play("play\nfight\nexpect round.kills == 2\nwait 2\n"), "");
  expectFullDetail("the victory");
}

}  // namespace
