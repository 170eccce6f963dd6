/*
 * Checks what PhysicsWorld's queries find: sphere overlaps, raycasts and the colliders a trigger
 * touches, and separately that a lathe hull fills the same volume as a convex mesh hull of the
 * same points. The fixture loads a fresh small scene for each of its tests, and results are
 * compared as sorted object names. Several tests query with no step after a change, so the queries
 * themselves have to take in new objects and moved transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/LatheHullCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

using engine::AllLayers;
using engine::Collider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::QueryTriggers;
using engine::Scene;
using engine::Transform;

namespace {

// A layer number, not a mask: the queries take bits, so this layer is 1u << 3.
constexpr int CrateLayer = 3;

// A crate (box of size 2 at the origin, its own layer), a coin (trigger), a fighter whose
// shield is a collider on a child object, and a balloon: a body whose one collider floats two
// units above its origin.
class PhysicsQueryTest : public ::testing::Test {
 protected:
  // The shapes lie far enough apart to probe alone: the crate spans -1 to 1, the shield's centre
  // is at (10, 0, 1.5) and the balloon's sphere is at (20, 2, 0). Both bodies have gravity off, so
  // they stay in place when a test steps the app.
  void SetUp() override {
    app.LoadScene("s", [](Scene& scene) {
      GameObject* crate = scene.CreateObject("crate");
      crate->SetLayer(CrateLayer);
      crate->AddComponent<engine::BoxCollider>(glm::vec3(2.0f));

      GameObject* coin = scene.CreateObject("coin");
      coin->GetTransform().SetPosition({5, 0, 0});
      coin->AddComponent<engine::SphereCollider>(0.5f)->SetIsTrigger(true);

      GameObject* fighter = scene.CreateObject("fighter");
      fighter->GetTransform().SetPosition({10, 0, 0});
      fighter->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f);
      fighter->AddComponent<engine::Rigidbody>(engine::BodyDef{.useGravity = false});
      // The shield has no Rigidbody of its own and belongs to the fighter's body, yet queries must
      // report the shield's collider and not the fighter's.
      GameObject* shield = scene.CreateObject("shield", &fighter->GetTransform());
      shield->GetTransform().SetLocalPosition({0, 0, 1.5f});
      shield->AddComponent<engine::SphereCollider>(0.5f);

      GameObject* balloon = scene.CreateObject("balloon");
      balloon->GetTransform().SetPosition({20, 0, 0});
      balloon->AddComponent<engine::SphereCollider>(0.5f, glm::vec3(0, 2, 0));
      balloon->AddComponent<engine::Rigidbody>(engine::BodyDef{.useGravity = false});
    });
  }

  PhysicsWorld& World() { return app.ActiveScene().System<PhysicsWorld>(); }

  // Sorting makes the comparison independent of the order in which a query returns its hits.
  // Duplicates are kept, so a collider reported twice fails the test.
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TestApp app;
};

TEST_F(PhysicsQueryTest, OverlapSphereFindsRealOverlapsOnTheMaskedLayers) {
  struct Case {
    const char* name;
    glm::vec3 center;
    float radius;
    uint32_t mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
  };
  const uint32_t notCrates = AllLayers & ~(1u << CrateLayer);
  // The sphere of radius 6 also reaches the coin at x = 5, so that row passes only if the mask
  // filters it out. At z = 1.9 a radius of 0.3 reaches down to 1.6, inside the shield (1 to 2) and
  // clear of the fighter, which ends at 0.5. At z = 0.75 a radius of 0.5 spans 0.25 to 1.25 and
  // meets both.
  const Case cases[] = {
      // The corner (1, 1, 1) is 0.35 from (1.2, 1.2, 1.2): inside the bounding box, off the box.
      {"near a corner", {1.2f, 1.2f, 1.2f}, 0.3f, AllLayers, QueryTriggers::Include, {}},
      {"on a corner", {1.2f, 1.2f, 1.2f}, 0.4f, AllLayers, QueryTriggers::Include, {"crate"}},
      {"crate layer masked out", {0, 0, 0}, 1.0f, notCrates, QueryTriggers::Include, {}},
      {"only the crate layer", {0, 0, 0}, 6.0f, 1u << CrateLayer, QueryTriggers::Include, {"crate"}},
      {"trigger included", {5, 0, 0}, 0.1f, AllLayers, QueryTriggers::Include, {"coin"}},
      {"trigger ignored", {5, 0, 0}, 0.1f, AllLayers, QueryTriggers::Ignore, {}},
      {"a body's child collider is itself", {10, 0, 1.9f}, 0.3f, AllLayers, QueryTriggers::Include, {"shield"}},
      {"a body's colliders once each", {10, 0, 0.75f}, 0.5f, AllLayers, QueryTriggers::Include, {"fighter", "shield"}},
      {"a body's one collider where it floats", {20, 2.4f, 0}, 0.2f, AllLayers, QueryTriggers::Include, {"balloon"}},
      {"not at that body's origin", {20, 0, 0}, 0.5f, AllLayers, QueryTriggers::Include, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(World().OverlapSphere(c.center, c.radius, c.mask, c.triggers)), c.expected);
  }
}

TEST_F(PhysicsQueryTest, QueriesSeeObjectsMovedAndMadeSinceTheLastStep) {
  // These steps let the world run with the crate at its first place, so the checks below would
  // catch a query that still used that old position.
  app.Step(3);
  app.ActiveScene().Find("crate")->GetTransform().SetPosition({0, 0, -20});
  GameObject* rock = app.ActiveScene().CreateObject("rock");
  rock->GetTransform().SetPosition({0, 0, 20});
  rock->AddComponent<engine::BoxCollider>();

  // No step lies between the changes above and these queries.
  EXPECT_EQ(Names(World().OverlapSphere({0, 0, 0}, 0.5f)), std::vector<std::string>{});
  EXPECT_EQ(Names(World().OverlapSphere({0, 0, -20}, 0.5f)), std::vector<std::string>{"crate"});
  EXPECT_EQ(Names(World().OverlapSphere({0, 0, 20}, 0.1f)), std::vector<std::string>{"rock"});
}

TEST_F(PhysicsQueryTest, RaycastHitsTheNearestSolidColliderOnTheMask) {
  engine::RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out in world units, 5 - 1
  // = 4, and not as 2 lengths of the direction.
  ASSERT_TRUE(World().Raycast({0, 5, 0}, {0, -2, 0}, 10, hit));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "crate");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

  // The crate's top is 4 away, just out of reach of 3.5.
  EXPECT_FALSE(World().Raycast({0, 5, 0}, {0, -1, 0}, 3.5f, hit)) << "beyond the distance";
  EXPECT_FALSE(World().Raycast({0, 5, 0}, {0, -1, 0}, 10, hit, AllLayers & ~(1u << CrateLayer)));

  // The ray meets the shield first, at z = 1.5 + 0.5 = 2; the fighter behind it starts at 0.5.
  ASSERT_TRUE(World().Raycast({10, 0, 5}, {0, 0, -1}, 10, hit)) << "straight at the fighter's shield";
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "shield");
  EXPECT_NEAR(hit.point.z, 2.0f, 1e-3f);

  // The balloon's top is its offset plus its radius, 2 + 0.5, although the object's origin is at y
  // = 0.
  ASSERT_TRUE(World().Raycast({20, 5, 0}, {0, -1, 0}, 10, hit)) << "down onto the balloon";
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "balloon");
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);

  EXPECT_FALSE(World().Raycast({5, 5, 0}, {0, -1, 0}, 10, hit)) << "triggers are ignored unless asked";
  EXPECT_TRUE(World().Raycast({5, 5, 0}, {0, -1, 0}, 10, hit, AllLayers, QueryTriggers::Include));
}

}  // namespace

// Asks Touching right after a trigger is enabled, before a step could have made its pairs. The
// answer has to follow the rules a step would use: layers must collide, colliders of one body do
// not pair, and a trigger without a body does not pair with a crate that has none either.
TEST_F(PhysicsQueryTest, TouchingFindsWhatAStepWouldPairATriggerJustSwitchedOnWith) {
  constexpr int NoCratesLayer = 5;
  World().SetLayerCollision(NoCratesLayer, CrateLayer, false);
  struct Case {
    const char* name;
    bool onTheFighter;
    glm::vec3 position;
    int layer;
    std::vector<std::string> expected;
  };
  // The loose trigger at (10, 0, 0) finds the fighter alone: it is 1.5 from the shield's centre,
  // more than the two radii of 0.5 together. In the last row the blade is in the same place as in
  // the first, so the layer alone makes the difference.
  const Case cases[] = {
      {"a fighter's blade in the crate", true, {0.5f, 0, 0}, 0, {"crate"}},
      {"a fighter's blade in its own shield", true, {10, 0, 1.5f}, 0, {}},
      {"a loose trigger in the crate", false, {0.5f, 0, 0}, 0, {}},
      {"a loose trigger on the fighter", false, {10, 0, 0}, 0, {"fighter"}},
      {"a fighter's blade on a layer that skips crates", true, {0.5f, 0, 0}, NoCratesLayer, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a parent the blade becomes part of the fighter's body; without one it is a collider
    // with no body.
    Transform* parent = c.onTheFighter ? &app.ActiveScene().Find("fighter")->GetTransform() : nullptr;
    GameObject* blade = app.ActiveScene().CreateObject("blade", parent);
    blade->SetLayer(c.layer);
    // This sets the world position, so a blade under the fighter at x = 10 still lands in the
    // crate.
    blade->GetTransform().SetPosition(c.position);
    auto* trigger = blade->AddComponent<engine::SphereCollider>(0.5f);
    trigger->SetIsTrigger(true);
    // The trigger spends two steps switched off and is asked about directly after being switched
    // on, so no step has run with it enabled.
    trigger->SetEnabled(false);
    app.Step(2);
    trigger->SetEnabled(true);
    EXPECT_EQ(Names(World().Touching(*trigger)), c.expected);
    // Removing the blade and stepping once gives the next row the fixture's own scene again.
    engine::Destroy(blade);
    app.Step();
  }
}

TEST(LatheHullTest, HoldsTheVolumeOfTheHullOfTheLathesPoints) {
  // An island's ground: a hexagonal top, a thin rim band and a cliff leaning in below it.
  const std::vector<glm::vec2> rings = {{4.5f, -0.6f}, {5, -0.05f}, {5, 0}, {0, 0}};
  constexpr int Sides = 6;
  // Far more than the probes' reach of 8 units, so a probe near one shape cannot touch the other.
  const glm::vec3 apart(100, 0, 0);
  // The second scale differs on each axis: the radius of 5 becomes 7.5 along x and 6 along z, and
  // the depth of 0.6 becomes 1.2. The probes' range of -8 to 8 covers both sizes.
  for (const glm::vec3 scale : {glm::vec3(1), glm::vec3(1.5f, 2, 1.2f)}) {
    SCOPED_TRACE(scale.y);
    test::TestApp app;
    app.LoadScene("s", [&](Scene& scene) {
      GameObject* lathe = scene.CreateObject("lathe");
      lathe->AddComponent<engine::LatheHullCollider>(rings, Sides);
      // The lathe is scaled after its collider is added and the hull before, so both orders have
      // to give a scaled volume.
      lathe->GetTransform().SetLocalScale(scale);
      GameObject* hull = scene.CreateObject("hull");
      hull->GetTransform().SetPosition(apart);
      hull->GetTransform().SetLocalScale(scale);
      hull->AddComponent<engine::ConvexMeshCollider>(
          std::make_shared<engine::MeshData>(engine::MeshBuilders::Lathe(rings, Sides)));
    });
    PhysicsWorld& world = app.ActiveScene().System<PhysicsWorld>();
    int inside = 0;
    for (float x = -8; x <= 8; x += 0.37f) {
      for (float z = -8; z <= 8; z += 0.41f) {
        // The heights run from below the cliff to just above the top: 0.05 less the probe's radius
        // of 0.02 is still over the top at 0, so there both shapes should be missed.
        for (float y : {-1.3f, -0.9f, -0.5f, -0.07f, 0.05f}) {
          const glm::vec3 probe(x, y, z);
          const bool inLathe = !world.OverlapSphere(probe, 0.02f).empty();
          const bool inHull = !world.OverlapSphere(probe + apart, 0.02f).empty();
          ASSERT_EQ(inLathe, inHull) << "at " << x << ", " << y << ", " << z;
          inside += inLathe;
        }
      }
    }
    // Without this the test would also pass if both shapes were found nowhere, since the two
    // answers would then agree at each probe.
    EXPECT_GT(inside, 500) << "the probes reach into the volume";
  }
}
