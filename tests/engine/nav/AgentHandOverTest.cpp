// A fighter walks on the navigation mesh while its body follows kinematically; once the agent is
// switched off the body is dynamic again, so the fighter can be pushed off the island and fall.

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/PhysicsScenarios.h"
#include "tests/support/TestApp.h"

namespace {

TEST(AgentHandOverTest, ADisabledAgentPushedOffTheEdgeFallsUnderGravity) {
  test::TestApp app;
  engine::NavMeshAgent* agent = nullptr;
  engine::Rigidbody* body = nullptr;
  app.LoadScene("island", [&](engine::Scene& scene) {
    test::CreateNavIsland(scene, {.radius = 8.0f})->BuildNavMesh();
    test::AddIsland(scene, 8.0f);
    agent = test::CreateAgent(scene, {0, 0, 0});
    body = test::AddFighterCapsule(scene, {0, 0, 0});
    body->GetTransform().SetParent(&agent->GetTransform(), false);
  });
  // The body moves with the agent while the agent drives; it is kinematic meanwhile.
  body->SetIsKinematic(true);
  ASSERT_TRUE(agent->SetDestination({7.0f, 0, 0}));
  ASSERT_TRUE(app.StepUntil([&] { return agent->GetTransform().Position().x > 6.5f; }, 600));
  EXPECT_NEAR(body->GetTransform().Position().y, 0.0f, 0.1f);

  // The hand-over: the agent lets go, the body takes the fighter along and falls off the edge.
  agent->SetEnabled(false);
  const glm::vec3 released = body->GetTransform().Position();
  body->GetTransform().SetParent(nullptr, true);
  body->SetIsKinematic(false);
  body->SetVelocity({8.0f, 0, 0});  // a blow from a bigger blade
  app.RunFor(1.5f);
  EXPECT_GT(body->GetTransform().Position().x, 8.0f);
  EXPECT_LT(body->GetTransform().Position().y, -2.0f);
  EXPECT_EQ(agent->GetTransform().Position(), released) << "a disabled agent leaves its transform alone";
}

}  // namespace
