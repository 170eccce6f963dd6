#include "game/combat/ai/AttackState.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestApp.h"

namespace {

// The ranged state no authored bot enters: a template that shoots finds its settings on it, and
// while it is the active state it does nothing by itself (the shooting template drives it).
TEST(AttackStateTest, CarriesItsShotSettingsAndDoesNothingWhileActive) {
  test::TestApp app;
  game::AttackState* state = nullptr;
  engine::Transform* muzzle = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    engine::GameObject* bot = scene.CreateObject("Bot");
    muzzle = &scene.CreateObject("Muzzle")->GetTransform();
    state = bot->AddComponent<game::AttackState>();
  });
  EXPECT_EQ(state->StateType(), game::EnemyStateType::Attack);
  EXPECT_FLOAT_EQ(state->Cooldown(), 1.5f);
  EXPECT_EQ(state->Muzzle(), nullptr);

  state->SetCooldown(0.4f);
  state->SetProjectileSpeed(22);
  state->SetMuzzle(muzzle);
  int shots = 0;
  state->OnShot.Subscribe([&] { ++shots; });
  state->ActivateState();
  app.Step(120);
  EXPECT_TRUE(state->Enabled());
  EXPECT_EQ(shots, 0);
  EXPECT_FLOAT_EQ(state->Cooldown(), 0.4f);
  EXPECT_FLOAT_EQ(state->ProjectileSpeed(), 22);
  EXPECT_EQ(state->Muzzle(), muzzle);
}

}  // namespace
