/*
 * Runs small scenes through the physics step and checks where bodies end up and how fast they
 * move: resting on various grounds, layers that ignore each other, ground that changes size, force
 * modes, kinematic bodies, frozen axes and teleports. The helpers at the top build the grounds and
 * bodies inside a LoadScene callback, and the tests keep raw pointers to bodies the scene holds,
 * so a pointer is good only as long as its TestApp. Most expected values follow from the shapes'
 * sizes, and tolerances allow for the solver's small errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsScenarios.h"
#include "tests/support/TestApp.h"

using engine::BodyDef;
using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::Scene;
using engine::SphereCollider;

namespace {

// Conveyor and the force table both count on this length; Conveyor's speed is right only while the
// app's fixed step is also 0.02 seconds.
constexpr float StepSeconds = 0.02f;

// The size is the full extent and there is no Rigidbody, so the box is fixed ground: a height of 1
// at y = 0 puts its top at 0.5.
GameObject* AddBox(Scene& scene, const char* name, const glm::vec3& position, const glm::vec3& size) {
  GameObject* box = scene.CreateObject(name);
  box->GetTransform().SetPosition(position);
  box->AddComponent<BoxCollider>(size);
  return box;
}

Rigidbody* AddBall(Scene& scene, const glm::vec3& position, float radius, const BodyDef& def = {}) {
  GameObject* ball = scene.CreateObject("ball");
  ball->GetTransform().SetPosition(position);
  ball->AddComponent<SphereCollider>(radius);
  return ball->AddComponent<Rigidbody>(def);
}

// A triangular slab one unit thick around the origin, its top at y = 0, scaled by `scale` and
// with a wide floor far below to catch what misses it.
void AddTriangleSlabOverFloor(Scene& scene, float scale) {
  // Only corner positions are filled in, with no indices; the collider has to make its hull from
  // the six points.
  auto mesh = std::make_shared<engine::MeshData>();
  for (float y : {0.0f, -1.0f}) {
    // The corners lie on a unit circle, but the edge between the last two is only 0.5 from the
    // centre. That difference is what the case past the slab's edge relies on.
    for (glm::vec2 corner : {glm::vec2(0, 1), glm::vec2(0.866f, -0.5f), glm::vec2(-0.866f, -0.5f)}) {
      mesh->positions.emplace_back(corner.x, y, corner.y);
    }
  }
  GameObject* slab = scene.CreateObject("slab");
  slab->AddComponent<engine::ConvexMeshCollider>(mesh);
  // The scale applies to the thickness as well: at 3 the slab reaches down to y = -3, while its
  // top stays at 0 because those points have y = 0.
  slab->GetTransform().SetLocalScale(glm::vec3(scale));
  // The floor is 1 thick around -10.5, so its top is at -10.
  AddBox(scene, "floor", {0, -10.5f, 0}, {40, 1, 40});
}

// A round island two units thick, its top at y = 0, with a wide floor far below.
void AddRoundIslandOverFloor(Scene& scene, float radius) {
  GameObject* island = scene.CreateObject("island");
  // The cylinder is centred on its object, so half its height of 2 has to be taken off to bring
  // the top to 0.
  island->GetTransform().SetPosition({0, -1, 0});
  island->AddComponent<engine::CylinderCollider>(radius, 2.0f);
  AddBox(scene, "floor", {0, -10.5f, 0}, {40, 1, 40});
}

// Gives a fighter a shield on a child object, which makes its body a compound of both.
Rigidbody* WithShield(Scene& scene, Rigidbody* fighter) {
  GameObject* shield = scene.CreateObject("shield", &fighter->GetTransform());
  shield->GetTransform().SetLocalPosition({0, 1.2f, 0.8f});
  shield->AddComponent<SphereCollider>(0.3f);
  return fighter;
}

// Moves its object by code at a constant speed, as a tween or an animation would.
class Conveyor : public engine::Component {
 public:
  explicit Conveyor(glm::vec3 velocity) : _velocity(velocity) {}

 protected:
  // At a velocity of 2 this moves the object 0.04 per fixed step. It writes the transform and sets
  // no velocity on the body.
  void FixedUpdate() override { GetTransform().Translate(_velocity * StepSeconds); }

 private:
  glm::vec3 _velocity;
};

TEST(RigidbodyTest, DroppedBodiesComeToRestOnTheGroundBelow) {
  struct Case {
    const char* name;
    // Builders rather than ready objects, because each row gets its own app and scene and can
    // create its ground only once that scene is loading.
    std::function<void(Scene&)> buildGround;
    std::function<Rigidbody*(Scene&)> drop;
    float restHeight;  // of the dropped object's origin
  };
  const Case cases[] = {
      {"sphere on a box",
       [](Scene& s) {
         AddBox(s, "ground", {0, 0, 0}, {4, 1, 4});
       },
       [](Scene& s) {
         return AddBall(s, {0, 3, 0}, 0.5f);
       },
       1.0f},
      {"sphere on a box scaled up, beyond the unscaled box",
       [](Scene& s) {
         // The scaled box spans -3 to 3 with its top at 1, so a ball at x = 2.5 rests at 1 + 0.5 =
         // 1.5. Unscaled, the box would end at 0.5 and the ball would fall past it.
         AddBox(s, "ground", {0, 0, 0}, {1, 1, 1})->GetTransform().SetLocalScale({6, 2, 6});
       },
       [](Scene& s) {
         return AddBall(s, {2.5f, 3, 0}, 0.5f);
       },
       1.5f},
      {"fighter capsule on a scaled island mesh, beyond the unscaled disc", [](Scene& s) { test::AddIsland(s, 5.0f); },
       [](Scene& s) {
         return test::AddFighterCapsule(s, {3.5f, 1.0f, 0});
       },
       0.0f},
      {"fighter capsule on a round island", [](Scene& s) { AddRoundIslandOverFloor(s, 5.0f); },
       [](Scene& s) {
         return test::AddFighterCapsule(s, {3.0f, 1.0f, -2.0f});
       },
       0.0f},
      {"fighter capsule with a shield on a child (one compound body) on a round island",
       [](Scene& s) { AddRoundIslandOverFloor(s, 5.0f); },
       [](Scene& s) {
         // The shield must not change the rest height: the compound body stands where the plain
         // fighter does.
         return WithShield(s, test::AddFighterCapsule(s, {-1.0f, 1.0f, 2.0f}));
       },
       0.0f},
      {"fighter capsule on a box",
       [](Scene& s) {
         AddBox(s, "ground", {0, 0, 0}, {4, 1, 4});
       },
       [](Scene& s) {
         // The fighter's origin comes to rest level with the box's top at 0.5, whereas a ball's
         // origin rests a radius higher.
         return test::AddFighterCapsule(s, {0.5f, 1.5f, 0});
       },
       0.5f},
      {"fighter capsule with a shield on a box",
       [](Scene& s) {
         AddBox(s, "ground", {0, 0, 0}, {4, 1, 4});
       },
       [](Scene& s) {
         return WithShield(s, test::AddFighterCapsule(s, {0.5f, 1.5f, 0}));
       },
       0.5f},
      {"fighter capsule standing over a round island's rim slides off", [](Scene& s) { AddRoundIslandOverFloor(s, 5.0f); },
       [](Scene& s) {
         // The origin starts 0.35 outside the island's radius of 5, so the body must slip off the
         // rim and land on the floor's top at -10, all within the two seconds the test runs.
         return test::AddFighterCapsule(s, {5.35f, 0.0f, 0});
       },
       -10.0f},
      {"sphere on a scaled convex slab, beyond the unscaled one", [](Scene& s) { AddTriangleSlabOverFloor(s, 3); },
       [](Scene& s) {
         // At scale 3 the slab's front corner is at z = 3 and 1.5 is over it; at scale 1 the
         // corner would be at 1 and the ball would miss.
         return AddBall(s, {0, 2, 1.5f}, 0.3f);
       },
       0.3f},
      {"sphere past a convex slab's edge, though inside its corners' circle", [](Scene& s) { AddTriangleSlabOverFloor(s, 3); },
       [](Scene& s) {
         return AddBall(s, {0, 2, -2.4f}, 0.3f);
       },
       -9.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestApp app;
    Rigidbody* body = nullptr;
    app.LoadScene("s", [&](Scene& scene) {
      // The callback runs during LoadScene, so body is set by the time RunFor starts.
      c.buildGround(scene);
      body = c.drop(scene);
    });
    app.RunFor(2.0f);
    EXPECT_NEAR(body->GetTransform().Position().y, c.restHeight, 0.05f);
  }
}

TEST(RigidbodyTest, BodiesOnLayersThatDoNotCollidePassThrough) {
  test::TestApp app;
  Rigidbody* ball = nullptr;
  app.LoadScene("s", [&](Scene& scene) {
    AddBox(scene, "ground", {0, 0, 0}, {4, 1, 4})->SetLayer(2);
    ball = AddBall(scene, {0, 3, 0}, 0.5f);
    ball->GetGameObject().SetLayer(1);
  });
  auto& world = app.ActiveScene().System<PhysicsWorld>();
  world.SetLayerCollision(1, 2, false);
  // Asked with the layers the other way round from the call above: the setting must hold in both
  // orders.
  EXPECT_FALSE(world.LayersCollide(2, 1));
  EXPECT_TRUE(world.LayersCollide(1, 1));
  app.RunFor(1.5f);
  // On colliding layers the ball would have stopped with its centre at 1.
  EXPECT_LT(ball->GetTransform().Position().y, -5.0f);
}

TEST(RigidbodyTest, GroundScaledUnderARestingBodyLiftsIt) {
  test::TestApp app;
  GameObject* ground = nullptr;
  Rigidbody* ball = nullptr;
  app.LoadScene("s", [&](Scene& scene) {
    ground = AddBox(scene, "ground", {0, 0, 0}, {2, 1, 2});
    ball = AddBall(scene, {0, 1.5f, 0}, 0.5f);
  });
  app.RunFor(3.0f);
  // Top at 0.5 plus the radius of 0.5. The ball has to be at rest here, or the lift checked below
  // could come from its own motion.
  ASSERT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f);
  ASSERT_TRUE(ball->IsSleeping()) << "the interesting case is a body that no longer moves by itself";

  // The change of scale alone has to wake the ball; nothing in the test touches the ball itself.
  // Its new rest is 1.5 + 0.5 = 2.
  ground->GetTransform().SetLocalScale({1, 3, 1});  // top from 0.5 up to 1.5
  app.RunFor(1.0f);
  EXPECT_NEAR(ball->GetTransform().Position().y, 2.0f, 0.05f);
}

TEST(RigidbodyTest, ForceModesScaleByMassOnlyWhereTheyShould) {
  struct Case {
    ForceMode mode;
    float speedAtMass1;  // after one step with a push of 10 along x
    float speedAtMass4;
  };
  // A Force of 10 over one step of 0.02 gives 0.2 at mass 1 and 0.05 at mass 4, and Acceleration
  // gives 0.2 to both. Impulse leaves out the step time, giving 10 and 2.5, and VelocityChange
  // leaves out both mass and time.
  const Case cases[] = {
      {ForceMode::Force, 10 * StepSeconds, 10 * StepSeconds / 4},
      {ForceMode::Acceleration, 10 * StepSeconds, 10 * StepSeconds},
      {ForceMode::Impulse, 10, 10.0f / 4},
      {ForceMode::VelocityChange, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    test::TestApp app;
    Rigidbody* light = nullptr;
    Rigidbody* heavy = nullptr;
    app.LoadScene("s", [&](Scene& scene) {
      light = AddBall(scene, {0, 0, 0}, 0.5f, {.mass = 1, .useGravity = false});
      // Placed 5 units from the light ball so that the two cannot touch, and without gravity, so
      // the push is what sets the speed.
      heavy = AddBall(scene, {0, 0, 5}, 0.5f, {.mass = 4, .useGravity = false});
    });
    light->AddForce({10, 0, 0}, c.mode);
    heavy->AddForce({10, 0, 0}, c.mode);
    // Steps the world directly, so exactly one step of known length uses up the push; a second
    // step would already change the Force result.
    app.ActiveScene().System<PhysicsWorld>().FixedStep(StepSeconds);
    EXPECT_NEAR(light->Velocity().x, c.speedAtMass1, 1e-4f);
    EXPECT_NEAR(heavy->Velocity().x, c.speedAtMass4, 1e-4f);
  }
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
  test::TestApp app;
  Rigidbody* paddle = nullptr;
  Rigidbody* ball = nullptr;
  app.LoadScene("s", [&](Scene& scene) {
    GameObject* object = scene.CreateObject("paddle");
    object->GetTransform().SetPosition({-3, 0, 0});
    object->AddComponent<BoxCollider>(glm::vec3(1, 2, 2));
    paddle = object->AddComponent<Rigidbody>(BodyDef{.isKinematic = true});
    // The paddle is moved by its transform alone: from x = -3 at 2 units a second for 2 seconds it
    // gets to 1.
    object->AddComponent<Conveyor>(glm::vec3(2, 0, 0));
    ball = AddBall(scene, {0, 0, 0}, 0.5f, {.useGravity = false});
  });
  app.RunFor(2.0f);

  const glm::vec3 paddleAt = paddle->GetTransform().Position();
  EXPECT_NEAR(paddleAt.x, 1.0f, 0.1f) << "physics never moves a kinematic body's transform";
  // No velocity was set, so this one has to come from the transform's movement: 0.04 in a step of
  // 0.02 seconds.
  EXPECT_NEAR(paddle->Velocity().x, 2.0f, 0.01f);
  auto& world = app.ActiveScene().System<PhysicsWorld>();
  // The probe lies near the paddle's edge, 0.9 out of a half size of 1 on both axes, and clear of
  // the ball, so exactly one collider should be found.
  EXPECT_EQ(world.OverlapSphere(paddleAt + glm::vec3(0, 0.9f, 0.9f), 0.05f).size(), 1u)
      << "the body's volume is where its transform is";
  // Touching, the centres are 0.5 + 0.5 = 1 apart along x; 0.9 leaves room for a slight overlap.
  EXPECT_GT(ball->GetTransform().Position().x, paddleAt.x + 0.9f) << "the ball was pushed ahead";

  paddle->SetPosition({-10, 0, 0});
  // The conveyor has to stop, or its own 2 units a second would show up in the velocity below.
  paddle->GetGameObject().GetComponent<Conveyor>()->SetEnabled(false);
  app.Step(2);
  // Taken for ordinary movement, the jump of about 11 units in one step would read as roughly 550
  // units a second.
  EXPECT_NEAR(glm::length(paddle->Velocity()), 0.0f, 1e-3f) << "a teleport gives no speed";
}

// A falling body switched to kinematic hangs where it is; switched back before the next step it
// falls on as if nothing happened (bots hand their bodies to navigation and back within a frame).
TEST(RigidbodyTest, SwitchingBetweenMovingAndBeingMovedTakesTheLastChoiceOfTheFrame) {
  struct Case {
    std::vector<bool> switches;  // SetIsKinematic calls within one frame
    bool hangs;                  // else it lands on the ground, its centre at 1
  };
  // The last switch decides. {true, false} must leave the body falling, so it lands with its
  // centre at 0.5 + 0.5 = 1; the third row shows that a later true still takes hold after an undo.
  const Case cases[] = {{{true}, true}, {{true, false}, false}, {{true, false, true}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches.size());
    test::TestApp app;
    Rigidbody* ball = nullptr;
    app.LoadScene("s", [&](Scene& scene) {
      AddBox(scene, "ground", {0, 0, 0}, {4, 1, 4});
      ball = AddBall(scene, {0, 5, 0}, 0.5f);
    });
    // Waits until the ball is really falling, so that hanging means losing its speed and not just
    // staying where it was placed.
    app.StepUntil([&] { return ball->GetTransform().Position().y < 4.0f; });
    const float hangAt = ball->GetTransform().Position().y;
    // No step runs between these calls, so the physics world meets them all at once.
    for (bool kinematic : c.switches) ball->SetIsKinematic(kinematic);
    app.RunFor(2.0f);
    EXPECT_NEAR(ball->GetTransform().Position().y, c.hangs ? hangAt : 1.0f, 0.05f);
  }
}

TEST(RigidbodyTest, FrozenAxesNeverTurn) {
  test::TestApp app;
  Rigidbody* fighter = nullptr;
  app.LoadScene("s", [&](Scene& scene) { fighter = test::AddFighterCapsule(scene, {0, 5, 0}); });
  // Without gravity the fighter touches nothing, so contacts cannot be what keeps it upright.
  fighter->SetUseGravity(false);
  fighter->SetAngularVelocity({3, 3, 3});
  app.RunFor(0.5f);

  const engine::Transform& t = fighter->GetTransform();
  EXPECT_NEAR(glm::dot(t.Up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
  // A dot product below 0.9 means a turn of more than about 26 degrees, so freezing all three axes
  // would fail here.
  EXPECT_LT(glm::dot(t.Forward(), glm::vec3(0, 0, 1)), 0.9f) << "it still turns about y";
  EXPECT_NEAR(fighter->AngularVelocity().x, 0.0f, 1e-6f);
  EXPECT_NEAR(fighter->AngularVelocity().z, 0.0f, 1e-6f);
}

TEST(RigidbodyTest, TeleportingADynamicBodyMovesItAndKeepsItsVelocity) {
  test::TestApp app;
  Rigidbody* ball = nullptr;
  app.LoadScene("s", [&](Scene& scene) { ball = AddBall(scene, {0, 0, 0}, 0.5f, {.useGravity = false}); });
  ball->SetVelocity({1, 0, 0});
  app.RunFor(0.5f);
  // Moves the transform directly instead of calling the body's SetPosition; the body must pick up
  // the new place and not write its old one back.
  ball->GetTransform().Translate({0, 0, 20});
  app.RunFor(0.5f);
  // Two half seconds at speed 1 add up to 1, so the teleport in between neither stopped the ball
  // nor threw away the distance already covered.
  EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 0.03f);
  EXPECT_NEAR(ball->GetTransform().Position().z, 20.0f, 1e-4f);
  EXPECT_NEAR(ball->Velocity().x, 1.0f, 1e-4f);
}

}  // namespace
