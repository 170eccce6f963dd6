/*
 * Checks how a fighter's ultimate fills with kills, spins and empties, and how the two discs of
 * its indicator follow the charge and the weapon's reach. The fixture builds fighter, weapon and
 * discs in one scene; the tests then drive the ultimate by hand and move game time on with the
 * test app. A spin that runs out reports through a callback, which counts it and breaks the
 * ultimate, so the tests can tell it from a spin that was cut short.
 */
#include "game/combat/weapon/UltimateMeleeAttack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/weapon/UltimateIndicator.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "tests/support/TestApp.h"

namespace {

// A fighter's ultimate with its disc, charged by kills of 34 points, and a weapon of reach 2.
class UltimateAttackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("ultimate", [&](engine::Scene& scene) {
      engine::GameObject* fighter = scene.CreateObject("Fighter");
      weapon = scene.CreateObject("Weapon", &fighter->GetTransform())->AddComponent<game::WeaponMelee>();
      engine::GameObject* disc = scene.CreateObject("Indicator", &fighter->GetTransform());
      back = &scene.CreateObject("Back", &disc->GetTransform())->GetTransform();
      fill = &scene.CreateObject("Fill", &disc->GetTransform())->GetTransform();
      indicator = disc->AddComponent<game::UltimateIndicator>();
      indicator->SetParts({.minScale = 0.2f, .baseScale = 0.5f, .back = back, .indicator = fill});
      ultimate = fighter->AddComponent<game::UltimateMeleeAttack>();
      ultimate->SetParts(indicator, nullptr);
    });
    game::WeaponParts parts;
    parts.addDistance = 1;
    weapon->SetParts(parts);
    // Size starts at 1 and each AddSize adds 0.5. With an addDistance of 1 the reach therefore
    // goes from 2 to 2.5 after the first one.
    const auto config =
        nlohmann::json{{"MinSizeWeapon", 1}, {"MaxSizeWeapon", 3}, {"DefaultDistanceAttack", 2}}.get<game::WeaponConfig>();
    weapon->Init(config, nullptr, 0, 0.5f, false);
    ultimate->Init(34, weapon);
    app.Step();
  }

  // The callback breaks the ultimate from inside the end of its own spin, and `ends` must still
  // rise by only one.
  void StartSpin(float duration) {
    ultimate->StartUltimate(duration, [this] {
      ++ends;
      ultimate->BreakUltimate();
    });
  }

  test::TestApp app;
  game::WeaponMelee* weapon = nullptr;
  game::UltimateIndicator* indicator = nullptr;
  game::UltimateMeleeAttack* ultimate = nullptr;
  engine::Transform* back = nullptr;
  engine::Transform* fill = nullptr;
  int ends = 0;
};

TEST_F(UltimateAttackTest, ThreeKillsOfThirtyFourFillTheChargeAndTheDiscFollowsIt) {
  EXPECT_FALSE(ultimate->Enabled()) << "asleep until a spin starts";
  EXPECT_FLOAT_EQ(back->LocalScale().x, 2.5f) << "reach plus the base scale";
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 0.2f) << "the minimum right after a reset";
  ultimate->AddCharge();
  ultimate->AddCharge();
  EXPECT_LT(ultimate->Charge(), game::UltimateAttack::MaxCharge) << "two kills do not make a spin";
  ultimate->AddCharge();
  EXPECT_FLOAT_EQ(ultimate->Charge(), 100) << "102 is clamped";
  // At full charge the fill is the back disc less the minimum scale: 2.5 - 0.2 = 2.3 here, and 3.0
  // - 0.2 = 2.8 once the weapon has grown.
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 2.3f);
  ultimate->AddCharge();
  EXPECT_FLOAT_EQ(ultimate->Charge(), 100);

  weapon->AddSize();  // reach 2.5: both discs redraw by the formula
  EXPECT_FLOAT_EQ(back->LocalScale().x, 3.0f);
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 2.8f);
}

TEST_F(UltimateAttackTest, SpinLastsItsDurationInGameTimeThenEmptiesTheCharge) {
  ultimate->AddCharge(100);
  StartSpin(5);
  app.Step();
  EXPECT_FALSE(fill->GetGameObject().ActiveSelf()) << "the full disc gives way to the burst";
  // The ten seconds that follow are twice the length of the spin, so a spin timed by anything but
  // scaled time would be over.
  engine::Time::SetTimeScale(0);
  app.RunFor(10);
  EXPECT_TRUE(ultimate->IsSpinning()) << "a stopped clock stops the spin";
  engine::Time::SetTimeScale(1);
  app.RunFor(4.9f);
  EXPECT_TRUE(ultimate->IsSpinning());
  EXPECT_EQ(ends, 0);
  app.RunFor(0.2f);
  EXPECT_FALSE(ultimate->IsSpinning());
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(ultimate->Charge(), 0);
  EXPECT_TRUE(fill->GetGameObject().ActiveSelf());
  ultimate->AddCharge(0);
  EXPECT_FLOAT_EQ(fill->LocalScale().x, 0) << "a charge of 0 shows no fill once redrawn";
  app.RunFor(1);
  EXPECT_EQ(ends, 1) << "called back once";
}

TEST_F(UltimateAttackTest, BreakStopsASpinButKeepsAFullChargeThatIsNotSpinning) {
  engine::LogCapture log;
  ultimate->AddCharge(100);
  ultimate->BreakUltimate();
  EXPECT_FLOAT_EQ(ultimate->Charge(), 100) << "dying before the spin keeps the charge";

  StartSpin(5);
  app.RunFor(1);
  ultimate->BreakUltimate();
  EXPECT_FALSE(ultimate->IsSpinning());
  EXPECT_FLOAT_EQ(ultimate->Charge(), 0);
  // About four seconds of the spin were left, so a callback still pending would fire within these
  // six.
  app.RunFor(6);
  EXPECT_EQ(ends, 0) << "a broken spin does not call back";
  // Both breaks are logged, the one without a spin too.
  EXPECT_EQ(log.Count("Stop ULTIMATE"), 2);
}

TEST_F(UltimateAttackTest, InfiniteSpinRunsUntilBroken) {
  ultimate->StartInfinityUltimate();
  EXPECT_FLOAT_EQ(ultimate->Charge(), 100);
  // The endless mode overrides the duration given here: the spin outlasts its half second sixty
  // times over.
  StartSpin(0.5f);
  app.RunFor(30);
  EXPECT_TRUE(ultimate->IsSpinning());
  ultimate->BreakUltimate();
  EXPECT_FALSE(ultimate->IsSpinning());
}

}  // namespace
