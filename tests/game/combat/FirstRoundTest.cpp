// The first round of a new player in the real game: what the player sees in the first minute.

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/NameTag.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/AI.h"
#include "game/combat/fighter/Player.h"
#include "game/progression/DataManager.h"
#include "game/session/SwordsGame.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/RealGame.h"

namespace {

constexpr const char* TestAxisSource = "first-round";

class FirstRoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BootRealGame(app, 3);
    ASSERT_TRUE(app.StepUntil(
        [] {
          if (!game::GUIController::IsAwake()) return false;
          const auto* menu = game::GUIController::Instance().FoundScreen<game::ScreenMenu>();
          return menu && menu->IsShowed();
        },
        60 * 20));
    ASSERT_EQ(game::DataManager::Instance().LastLevel(), 0);
    EXPECT_FALSE(TagStyle().shown) << "no tags over the menu's title and tiles";
    game::SwordsGame::Instance().Play();
    app.Step(2);
    EXPECT_TRUE(TagStyle().shown);
    registry = game::SwordsGame::Instance().CharactersController();
    ASSERT_NE(registry->GetPlayer(), nullptr);
  }
  void TearDown() override { Steer(0); }
  engine::NameTagStyle TagStyle() { return app.ActiveScene().System<engine::RenderSettings>().GetNameTagStyle(); }
  static void Steer(float forward) { engine::Input::Current().SetAxis("Vertical", TestAxisSource, forward); }

  // The tags the renderer draws: active and enabled, with a name.
  static std::vector<engine::NameTag*> DrawnTags() {
    std::vector<engine::NameTag*> drawn;
    for (engine::NameTag* tag : engine::FindObjectsOfType<engine::NameTag>()) {
      if (tag->IsActiveAndEnabled() && !tag->Text().empty()) drawn.push_back(tag);
    }
    return drawn;
  }
  static std::vector<game::AI*> LiveBots() {
    std::vector<game::AI*> live;
    for (game::AI* bot : engine::FindObjectsOfType<game::AI>()) {
      if (!bot->IsDead()) live.push_back(bot);
    }
    return live;
  }

  test::TestApp app;
  game::CharactersController* registry = nullptr;
};

// The fighter's own movement handlers and the hint's share one movement component: the hint's
// must not be dropped as a duplicate subscription.
TEST_F(FirstRoundTest, RunningShowsTheMovementHintAndStoppingOrFallingHidesIt) {
  auto* hint = engine::FindGameObject("HelperText")->GetComponent<engine::CanvasGroup>();
  ASSERT_EQ(hint->Alpha(), 0.0f);
  Steer(1);
  app.RunFor(0.8f);
  EXPECT_EQ(hint->Alpha(), 1.0f) << "shown while the fighter runs";
  Steer(0);
  app.RunFor(0.8f);
  EXPECT_EQ(hint->Alpha(), 0.0f) << "gone when it stops to swing";

  Steer(1);
  app.RunFor(0.8f);
  registry->GetPlayer()->Parts().rigidbody->SetPosition({0, -10, 0});  // runs off the island
  app.RunFor(0.8f);
  ASSERT_TRUE(registry->GetPlayer()->IsDead());
  EXPECT_EQ(hint->Alpha(), 0.0f) << "not left on the screen over the fall";
}

// A bot that dies out of view is replaced by one with its index, and so its name: the corpse
// must not keep a second tag of that name.
TEST_F(FirstRoundTest, EveryLiveFighterHasOneTagAndTheDeadNone) {
  app.RunFor(2.5f);  // past the spawn protection
  std::vector<game::AI*> bots = LiveBots();
  ASSERT_FALSE(bots.empty());
  game::AI* victim = bots.front();
  const std::string name = victim->Parts().nameTag->Text();
  victim->GetTransform().SetPosition(registry->GetPlayer()->GetTransform().Position() + glm::vec3(0, 0, -40));
  ASSERT_TRUE(victim->GetDamage().has_value());
  app.Step(2);
  EXPECT_FALSE(victim->Parts().nameTag->IsActiveAndEnabled()) << "no tag over the body";

  std::multiset<std::string> names;
  for (engine::NameTag* tag : DrawnTags()) names.insert(tag->Text());
  EXPECT_EQ(names.size(), LiveBots().size() + 1) << "one tag for each live bot and the player";
  EXPECT_EQ(names.count(name), 1u) << "the replacement carries the name alone";
  for (const std::string& shown : names) EXPECT_EQ(names.count(shown), 1u) << shown;

  registry->GetPlayer()->Parts().rigidbody->SetPosition({0, -10, 0});  // off the island
  app.Step(2);
  ASSERT_TRUE(registry->GetPlayer()->IsDead());
  EXPECT_FALSE(registry->GetPlayer()->Parts().nameTag->IsActiveAndEnabled()) << "no \"You\" over the player's body";
}

}  // namespace
