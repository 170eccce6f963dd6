/*
 * Checks a melee weapon on its own: how its size and reach grow, which targets its blade may hit,
 * and when a swing and its hit window open and close. The fixture builds a small wielder with a
 * blade and records the size, distance and death events, which the tests compare with the weapon's
 * state. Most hits are made by calling the blade's trigger receiver directly, while one test lets
 * the physics find them. Swings are ended by the animation trigger's event or by a direct call,
 * not by a clip.
 */
#include "game/combat/weapon/WeaponMelee.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/combat/weapon/WeaponAnimationTrigger.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/core/TriggerEventReceiver.h"
#include "tests/game/combat/CombatTestReceivers.h"
#include "tests/support/TestApp.h"

using combat_test::TestReceiver;
using game::TypeObject;

namespace {

// The reach follows from these values as 1.5 + (size - 1) x addDistance, so a blade of size 2 with
// the fixture's default of 0.8 reaches 2.3.
game::WeaponConfig MakeConfig(float minSize, float maxSize) {
  return nlohmann::json{{"MinSizeWeapon", minSize},
                        {"MaxSizeWeapon", maxSize},
                        {"SpeedChangeSizeWeapon", 0.5f},
                        {"DefaultDistanceAttack", 1.5f},
                        {"UltimateDuration", 5}}
      .get<game::WeaponConfig>();
}

// A wielder holding a blade: a shaft that scales, a tip point at its end, the unscaled tip mesh
// and one trigger volume, as the weapon templates build them.
class WeaponMeleeTest : public ::testing::Test {
 protected:
  // Loads a new scene and then subscribes, but leaves Init to the test. That order matters: Init
  // raises the first size and distance events, and a listener added after it would miss them. The
  // vectors outlive a rebuild, so a test that calls this in a loop clears the ones it checks.
  void Build(float addKoefSizeWeapon, float addDistance = 0.8f) {
    app.LoadScene("weapon", [&](engine::Scene& scene) {
      engine::GameObject* wielder = scene.CreateObject("Wielder");
      trigger = wielder->AddComponent<game::WeaponAnimationTrigger>();
      engine::GameObject* root = scene.CreateObject("Weapon", &wielder->GetTransform());
      engine::GameObject* shaft = scene.CreateObject("Shaft", &root->GetTransform());
      engine::GameObject* point = scene.CreateObject("TipPoint", &shaft->GetTransform());
      // The point is a child of the shaft, so it moves out as the shaft is scaled, while the tip
      // mesh hangs from the root and keeps its own scale.
      point->GetTransform().SetLocalPosition({0, 1, 0});
      engine::GameObject* tip = scene.CreateObject("Tip", &root->GetTransform());
      engine::GameObject* blade = scene.CreateObject("Blade", &shaft->GetTransform());
      auto* box = blade->AddComponent<engine::BoxCollider>(glm::vec3(0.1f, 1, 0.1f));
      box->SetIsTrigger(true);
      weapon = root->AddComponent<game::WeaponMelee>();
      weapon->SetParts({.weaponTriggers = {box},
                        .baseMeleeTransform = &shaft->GetTransform(),
                        .partEndMeleeTransform = &tip->GetTransform(),
                        .pointEndMeleeTransform = &point->GetTransform(),
                        .addDistance = addDistance,
                        .addKoefSizeWeapon = addKoefSizeWeapon});
    });
    weapon->ChangeSizeAction.Subscribe([this](float d) { sizeEvents.push_back(d); });
    weapon->ChangeDistanceAttackAction.Subscribe([this](float d) { distanceEvents.push_back(d); });
    weapon->OnEnemyDeath.Subscribe([this](std::optional<game::InfoDamage> info) { deaths.push_back(info); });
  }

  // The target gets a collider because Touch hands that collider to the blade, just as a physics
  // contact would.
  TestReceiver* AddTarget(TypeObject type) {
    engine::GameObject* object = app.ActiveScene().CreateObject("Target");
    object->AddComponent<engine::BoxCollider>();
    return object->AddComponent<TestReceiver>(type);
  }

  // What the physics world does when a collider enters the blade.
  void Touch(TestReceiver& target) {
    // This goes past the physics world, so a test decides exactly when a contact happens and needs
    // no simulation step for it. The receiver is looked up on the blade itself, where the fixture
    // did not put one, so Touch works only once the weapon has been set up.
    auto* blade = weapon->Parts().weaponTriggers.front();
    blade->GetComponent<game::TriggerEventReceiver>()->EnterAction(*target.GetComponent<engine::Collider>());
  }

  test::TestApp app;
  game::WeaponMelee* weapon = nullptr;
  game::WeaponAnimationTrigger* trigger = nullptr;
  std::vector<float> sizeEvents;
  std::vector<float> distanceEvents;
  std::vector<std::optional<game::InfoDamage>> deaths;
};

TEST_F(WeaponMeleeTest, BladeGrowsPerKillUpToItsCapScaledByTheTemplateFactor) {
  struct Case {
    float addKoef;
    float bonus;
    float perKill;
    int kills;
    float size;
  };
  const Case cases[] = {
      {1, 0.2f, 0.25f, 2, 1.7f},  // 1 + 0.2 + 2 x 0.25
      {1, 0.2f, 0.25f, 9, 2.0f},  // capped at MaxSizeWeapon
      {2, 0.2f, 0.25f, 2, 2.2f},  // bonus unscaled at set-up, each kill 2 x 0.25
      {2, 0.2f, 0.25f, 9, 4.0f},  // cap twice MaxSizeWeapon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.addKoef << ", kills " << c.kills);
    sizeEvents.clear();
    distanceEvents.clear();
    Build(c.addKoef);
    weapon->Init(MakeConfig(1, 2), trigger, c.bonus, c.perKill, false);
    // The template factor does not touch the bonus given to Init: with factor 2 and bonus 0.2 the
    // size is 1.2, not 1.4.
    EXPECT_FLOAT_EQ(weapon->CurrentSizeWeapon(), 1 + c.bonus);
    for (int i = 0; i < c.kills; ++i) weapon->AddSize();
    EXPECT_NEAR(weapon->CurrentSizeWeapon(), c.size, 1e-5f);
    EXPECT_NEAR(weapon->DistanceAttack(), 1.5f + (c.size - 1) * 0.8f, 1e-5f);
    // Init raises one event and each AddSize another, so two kills make three and nine make ten,
    // although the cap is reached before the ninth.
    ASSERT_EQ(sizeEvents.size(), static_cast<size_t>(c.kills + 1)) << "one per size change, at the cap too";
    EXPECT_EQ(sizeEvents, distanceEvents);
    EXPECT_NEAR(sizeEvents.back(), weapon->DistanceAttack(), 1e-5f);
  }
}

TEST_F(WeaponMeleeTest, SizeShowsOnTheShaftOverTimeAndTheTipFollowsTheTipPoint) {
  Build(1);
  weapon->Init(MakeConfig(1, 3), trigger, 0, 1, false);
  const auto& parts = weapon->Parts();
  EXPECT_FLOAT_EQ(parts.baseMeleeTransform->LocalScale().y, 1) << "set-up shows at once";
  weapon->AddSize();
  // Three steps are about 0.05 s, too short for the shaft to arrive. The size itself has already
  // changed; only its display lags behind.
  app.Step(3);
  const float midway = parts.baseMeleeTransform->LocalScale().y;
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 2);
  app.RunFor(0.6f);
  EXPECT_FLOAT_EQ(parts.baseMeleeTransform->LocalScale().y, 2);
  EXPECT_NEAR(parts.partEndMeleeTransform->Position().y, 2, 1e-5f);
  EXPECT_FLOAT_EQ(parts.partEndMeleeTransform->LocalScale().y, 1) << "the tip keeps its size";
}

TEST_F(WeaponMeleeTest, LengthUpgradeDiscardsTheGrowthFromKills) {
  Build(2);
  weapon->Init(MakeConfig(1, 3), trigger, 0.1f, 0.3f, false);
  weapon->AddSize();
  weapon->AddSize();
  weapon->SetAddBaseSize(0.25f);
  // The new bonus is scaled by the factor, unlike the one given to Init: 1 + 2 x 0.25 = 1.5.
  // Before this the size was 1.1 + 2 x 0.6 = 2.3, so both kills and the old bonus are gone.
  EXPECT_FLOAT_EQ(weapon->CurrentSizeWeapon(), 1.5f) << "minimum plus the scaled new bonus";
}

TEST_F(WeaponMeleeTest, HitsOnlyWhatTheRulesAllowWhileTheHitWindowIsOpen) {
  struct Case {
    const char* name;
    TypeObject target;
    bool aiWeapon;
    bool refuses;
    bool dead;
    bool hit;  // GetDamage called and OnEnemyDeath raised
  };
  const Case cases[] = {
      {"bot by the player", TypeObject::AI, false, false, false, true},
      {"player by a bot", TypeObject::Player, true, false, false, true},
      {"bonus bot by the player", TypeObject::AiBonus, false, false, false, true},
      {"bonus bot by a bot", TypeObject::AiBonus, true, false, false, false},
      {"coin", TypeObject::Money, false, false, false, false},
      {"already dead", TypeObject::AI, false, false, true, false},
      {"protected", TypeObject::AI, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deaths.clear();
    Build(1);
    weapon->Init(MakeConfig(1, 2), trigger, 0, 0.1f, c.aiWeapon);
    TestReceiver* target = AddTarget(c.target);
    target->refuse = c.refuses;
    target->dead = c.dead;
    // The same contact is made before and during the swing, so the open window is the only thing
    // that differs between the two checks.
    Touch(*target);
    EXPECT_EQ(target->hits, 0) << "no swing, no hit";
    weapon->StartAttack(false);
    Touch(*target);
    EXPECT_EQ(target->hits, c.hit ? 1 : 0);
    // A refused hit still raises the event, with an empty value. Listeners therefore have to test
    // the optional before they read it.
    ASSERT_EQ(deaths.size(), c.hit ? 1u : 0u);
    if (c.hit) {
      EXPECT_EQ(deaths.front().has_value(), !c.refuses) << "a refused hit reports nothing";
    }
  }
}

TEST_F(WeaponMeleeTest, WhatStandsInsideTheBladeWhenTheSwingStartsIsHitOnlyWhenItEntersAgain) {
  struct Case {
    const char* name;
    bool insideBeforeTheSwing;
    int hitsAfterTheStart;  // the swing started, the target where it was
    int hitsAfterReentering;
  };
  const Case cases[] = {
      {"inside before the swing", true, 0, 1},
      {"outside before the swing", false, 0, 1},
  };
  const glm::vec3 inside(0, 0, 0);
  const glm::vec3 away(5, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh scene, so no contact pair of the case before can affect whether an
    // enter event is raised.
    Build(1);
    // The blade moves with its wielder's body, as a fighter's does, so the physics pairs it with
    // what it touches.
    weapon->GetTransform().Parent()->GetGameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    weapon->Init(MakeConfig(1, 2), trigger, 0, 0.1f, false);
    TestReceiver* target = AddTarget(TypeObject::AI);
    target->refuse = true;  // stays standing, so that every hit counts
    target->GetTransform().SetPosition(c.insideBeforeTheSwing ? inside : away);
    // The steps let the physics register the first overlap while the window is still closed.
    // Without them that enter event would arrive during the swing and count as a hit.
    app.Step(3);
    weapon->StartAttack(false);
    app.Step(3);
    EXPECT_EQ(target->hits, c.hitsAfterTheStart);
    if (c.insideBeforeTheSwing) {
      // A collider that stays inside raises no second enter event, so the target has to leave, and
      // the physics has to see it leave, before it can enter again.
      target->GetTransform().SetPosition(away);
      app.Step(3);
    }
    target->GetTransform().SetPosition(inside);
    app.Step(3);
    EXPECT_EQ(target->hits, c.hitsAfterReentering) << "entering during the swing is a hit";
  }
}

TEST_F(WeaponMeleeTest, SwingRunsUntilTheEndOfSwingEventAndItsWindowClosesATenthLater) {
  Build(1);
  weapon->Init(MakeConfig(1, 2), trigger, 0, 0.1f, false);
  std::vector<bool> starts;
  int ends = 0;
  weapon->OnAttack.Subscribe([&](bool special) { starts.push_back(special); });
  weapon->OnEndAttack.Subscribe([&] { ++ends; });

  weapon->StartAttack(true);
  weapon->StartAttack(false);
  app.Step(5);
  EXPECT_EQ(starts, std::vector<bool>{true}) << "a second start while swinging is ignored";
  EXPECT_TRUE(weapon->IsAttack());

  // The animation's event ends the swing at once, but the hit window stays open for 0.1 s: still
  // open after 0.05 s and closed after 0.15 s.
  trigger->OnDashEvent();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(weapon->IsSwinging());
  EXPECT_TRUE(weapon->IsAttack()) << "the blade still cuts for a moment";
  app.RunFor(0.05f);
  EXPECT_TRUE(weapon->IsAttack());
  app.RunFor(0.1f);
  EXPECT_FALSE(weapon->IsAttack());

  weapon->GetGameObject().SetActive(false);
  weapon->StartAttack(false);
  EXPECT_EQ(starts.size(), 1u) << "an inactive weapon does not swing";
}

TEST_F(WeaponMeleeTest, ASwingStartedWithinTheTenthKeepsItsWindowOpen) {
  Build(1);
  weapon->Init(MakeConfig(1, 2), trigger, 0, 0.1f, false);
  weapon->StartAttack(false);
  app.Step();
  // This starts the 0.1 s countdown that closes the window. The next swing begins before it has
  // run out, and the 0.3 s below leaves it ample time to do harm if it were not dropped.
  weapon->EndAttack();
  weapon->StartAttack(true);  // a rebirth restarting the endless spin at once
  app.RunFor(0.3f);
  EXPECT_TRUE(weapon->IsAttack()) << "the earlier swing's reset closed the spin's window";
  TestReceiver* bot = AddTarget(TypeObject::AiBonus);
  Touch(*bot);
  EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(WeaponMeleeTest, ADestroyedWeaponNoLongerHearsTheAnimation) {
  Build(1);
  weapon->Init(MakeConfig(1, 2), trigger, 0, 0.1f, false);
  engine::Destroy(&weapon->GetGameObject());
  // One step lets the engine finish the destruction before the event is raised.
  app.Step();
  trigger->OnDashEvent();  // would reach freed memory if the weapon still listened
  EXPECT_FALSE(trigger->OnEventComplete.HasSubscribers());
}

}  // namespace
