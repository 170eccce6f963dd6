/*
 * Checks the protection rule of a fighter and the animator flags of a swing, each in a small scene
 * built inside the test. The first test drives the protection clock by switching the global game
 * state and running time, then probes the fighter with GetDamage. The second calls AIAnim directly
 * and reads the result back from an Animator on a child object.
 */
#include "game/combat/fighter/Character.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "game/combat/ai/AIAnim.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/content/FighterAnimations.h"
#include "game/core/GameManager.h"
#include "tests/support/TestApp.h"

using game::GameManager;
using game::StateGameEnum;

namespace {

// The smallest concrete fighter: refuses hits while protected.
class ProtectedFighter final : public game::Character {
 public:
  game::TypeObject GetTypeObject() const override { return game::TypeObject::AI; }
  std::optional<game::InfoDamage> GetDamage() override {
    // An empty result means the hit was refused. Since IsDead stays false, the test can call
    // GetDamage repeatedly as a probe without ending the fighter.
    if (_isImmortality) return std::nullopt;
    return GetInfoDamage();
  }
  bool IsDead() const override { return false; }
  void UpdateDistance(float, game::IDamageReceiver&) override {}
};

class CharacterTest : public ::testing::Test {
 protected:
  test::TestApp app;
};

TEST_F(CharacterTest, AFighterSpawnedInTheMenuIsProtectedUntilPlayHasRunItsProtectionTime) {
  ProtectedFighter* fighter = nullptr;
  app.LoadScene("menu", [&](engine::Scene& scene) { fighter = scene.CreateObject("Bot")->AddComponent<ProtectedFighter>(); });
  GameManager::Instance().SetStateGame(StateGameEnum::Menu);
  const auto config = nlohmann::json{{"TimeSpawnImmortality", 2}}.get<game::CharacterConfig>();
  fighter->Init(config, 3);
  EXPECT_EQ(fighter->IndexCharacter(), 3);
  // Ten seconds is five times the configured 2, so protection that ran down in the menu would be
  // gone by now.
  app.RunFor(10);
  EXPECT_FALSE(fighter->GetDamage().has_value()) << "protected for the whole menu";
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  // In play the clock starts from zero: 1.9 of 2 seconds is still protected, and 0.2 more makes
  // 2.1 and ends it.
  app.RunFor(1.9f);
  EXPECT_FALSE(fighter->GetDamage().has_value());
  app.RunFor(0.2f);
  EXPECT_TRUE(fighter->GetDamage().has_value());
}

TEST_F(CharacterTest, ASpecialSwingSetsOnlyTheSpinAndAPlainOneClearsBoth) {
  game::AIAnim* anim = nullptr;
  engine::Animator* animator = nullptr;
  app.LoadScene("anim", [&](engine::Scene& scene) {
    engine::GameObject* bot = scene.CreateObject("Bot");
    animator = scene.CreateObject("Model", &bot->GetTransform())
                   ->AddComponent<engine::Animator>(game::content::FighterAnimatorController());
    anim = bot->AddComponent<game::AIAnim>();
  });
  anim->SetAttackState(true, true);
  EXPECT_TRUE(animator->GetBool(game::UltimateCharacterAnim::ULTIMATE_PARAM));
  EXPECT_FALSE(animator->GetBool(game::CharacterAnim::ATTACK_PARAM));
  // The second argument picks the flag to raise; with the first one false, both must end up
  // cleared.
  anim->SetAttackState(true, false);
  EXPECT_TRUE(animator->GetBool(game::CharacterAnim::ATTACK_PARAM));
  anim->SetAttackState(false, false);
  EXPECT_FALSE(animator->GetBool(game::CharacterAnim::ATTACK_PARAM));
  EXPECT_FALSE(animator->GetBool(game::UltimateCharacterAnim::ULTIMATE_PARAM));
}

}  // namespace
