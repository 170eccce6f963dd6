/*
 * Walks agents over a small round island with a wall across it and checks where they go, how they
 * stop and turn, and what survives being switched off, moved or destroyed. The fixture loads a new
 * scene with the island, wall and agent, and builds the mesh once the scene is there. Tests then
 * give a destination and step the app until the agent has come to rest, comparing positions with
 * small tolerances. Distances to a goal are taken on the ground plane, so the height is checked
 * separately where it matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/TestApp.h"

using engine::AgentDef;
using engine::NavMeshAgent;

namespace {

// Ignores y, because an agent's height on the mesh may be a few centimetres off the floor.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// An island of radius 8 with a 6 m wall across the middle (x in -3..3 at z = 0).
class NavMeshAgentTest : public ::testing::Test {
 protected:
  // Each call loads a scene of its own, so tests can call it once per case; pointers from an
  // earlier call belong to the earlier scene and must not be used again. The agent is created
  // before the mesh is built and is expected to be on the mesh when this returns, if it stands
  // near enough.
  NavMeshAgent* Setup(const glm::vec3& start, const AgentDef& def = {}) {
    NavMeshAgent* agent = nullptr;
    app.LoadScene("nav", [&](engine::Scene& scene) {
      surface = test::CreateNavIsland(scene, {.radius = 8.0f});
      wall = test::CreateWall(scene, {0, 0, 0}, {6, 2, 0.4f});
      agent = test::CreateAgent(scene, start, def);
    });
    surface->BuildNavMesh();
    return agent;
  }

  // Steps until the agent has stood still for a while; false if it never settles.
  bool WalkUntilAtRest(NavMeshAgent& agent, int maxFrames = 1200) {
    // Counts slow frames in a row, and one moving frame starts the count again. Needing more than
    // 10 keeps the first frames after an order, when the agent has hardly picked up speed, from
    // passing for an arrival.
    int still = 0;
    return app.StepUntil([&] { return (glm::length(agent.Velocity()) < 0.01f ? ++still : still = 0) > 10; }, maxFrames);
  }

  test::TestApp app;
  engine::NavMeshSurface* surface = nullptr;
  engine::NavMeshObstacle* wall = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleAndStopsWithinTheStoppingDistance) {
  // The same walk is run with three stopping distances; 0 has to bring the agent right up to the
  // goal.
  for (float stopping : {0.0f, 1.0f, 2.5f}) {
    SCOPED_TRACE(stopping);
    NavMeshAgent* agent = Setup({0, 0, -4}, {.stoppingDistance = stopping});
    ASSERT_TRUE(agent->IsOnNavMesh());
    const glm::vec3 goal(0, 0, 4);
    ASSERT_TRUE(agent->SetDestination(goal));
    float walked = 0;
    glm::vec3 last = agent->GetTransform().Position();
    int still = 0;
    const bool settled = app.StepUntil([&] {
      const glm::vec3 now = agent->GetTransform().Position();
      walked += glm::distance(now, last);
      last = now;
      // The bounds are half the wall's size of 6 x 0.4. The check runs after every frame, as the
      // end position alone would not show which way the agent came.
      EXPECT_FALSE(std::abs(now.x) < 3.0f && std::abs(now.z) < 0.2f) << "walked through the wall";
      return (glm::length(agent->Velocity()) < 0.01f ? ++still : still = 0) > 10;
    });
    ASSERT_TRUE(settled);
    const glm::vec3 end = agent->GetTransform().Position();
    EXPECT_LE(Flat(end, goal), stopping + 0.1f);
    // Adding the stopping distance makes up for the last stretch it did not walk. Even past the
    // wall's bare end at (3, 0) the way is 5 + 5 = 10 m, so the sum has to be greater.
    EXPECT_GT(walked + stopping, 10.0f) << "the way round the wall is longer than the 8 m straight through";
    EXPECT_NEAR(end.y, 0.0f, 0.06f) << "stands on the floor";
    EXPECT_LT(glm::length(agent->DesiredVelocity()), 0.1f);
    EXPECT_LE(agent->RemainingDistance(), stopping + 0.1f);
  }
}

// Bots give their destination every frame; the agent walks on and still takes a new one at once.
TEST_F(NavMeshAgentTest, ToldItsDestinationEveryFrameItArrivesAndTakesANewOneAtOnce) {
  NavMeshAgent* agent = Setup({0, 0, -4});
  const glm::vec3 goal(0, 0, 4);
  ASSERT_TRUE(app.StepUntil(
      [&] {
        // Repeating the same goal must not restart the walk, or the agent would never get up to
        // speed and the frame limit would run out.
        EXPECT_TRUE(agent->SetDestination(goal));
        return Flat(agent->GetTransform().Position(), goal) < 0.2f;
      },
      1200));
  const glm::vec3 next(5, 0, 4);
  // Taken before the new order, so that the later comparison measures only progress made toward
  // the new goal.
  const float before = Flat(agent->GetTransform().Position(), next);
  ASSERT_TRUE(agent->SetDestination(next));
  EXPECT_EQ(agent->Destination(), next);
  app.Step(30);
  EXPECT_LT(Flat(agent->GetTransform().Position(), next), before - 0.5f) << "heads for the new destination";
}

TEST_F(NavMeshAgentTest, ReportsTheWayLeftAndTheWishToMoveWhileWalking) {
  NavMeshAgent* agent = Setup({0, 0, -4});
  agent->SetDestination({0, 0, 4});
  // Ten frames use up little of the route, so what is left must still exceed the 8 m straight
  // line.
  app.Step(10);
  EXPECT_GT(agent->RemainingDistance(), 9.0f) << "along the path round the wall, not straight through";
  EXPECT_GT(glm::length(agent->DesiredVelocity()), 0.1f);
  EXPECT_LE(glm::length(agent->Velocity()), agent->Speed() + 1e-3f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentBrakesAndResumesWhenLetGo) {
  NavMeshAgent* agent = Setup({-5, 0, -4}, {.acceleration = 8.0f});
  agent->SetDestination({5, 0, -4});
  app.RunFor(1.0f);
  agent->SetIsStopped(true);
  const glm::vec3 atStop = agent->GetTransform().Position();
  // Coming to rest here proves the stop, since the goal is still metres away.
  ASSERT_TRUE(WalkUntilAtRest(*agent));
  // From 3.5 m/s at 8 m/s² an agent brakes within 0.77 m.
  EXPECT_LT(Flat(agent->GetTransform().Position(), atStop), 0.9f);
  EXPECT_LT(glm::length(agent->DesiredVelocity()), 0.1f);

  // No new destination is given: the agent has to remember the old one through the stop.
  agent->SetIsStopped(false);
  ASSERT_TRUE(WalkUntilAtRest(*agent));
  EXPECT_LT(Flat(agent->GetTransform().Position(), {5, 0, -4}), 0.1f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesItsTransformAlone) {
  NavMeshAgent* agent = Setup({-5, 0, -4});
  agent->SetDestination({5, 0, -4});
  app.RunFor(0.5f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->IsOnNavMesh());
  engine::Transform& transform = agent->GetTransform();
  // Outside the rim at 8 and below the floor, so an agent still tied to the mesh would pull it
  // back and break the exact comparison below.
  const glm::vec3 offTheEdge(9.5f, -1.0f, 0.0f);  // as a fall would leave it
  transform.SetPosition(offTheEdge);
  app.RunFor(0.5f);
  EXPECT_EQ(transform.Position(), offTheEdge);

  // Put 0.8 above the floor, so that rejoining has to bring the height down as well.
  transform.SetPosition({-2, 0.8f, -4});
  agent->SetEnabled(true);
  ASSERT_TRUE(agent->IsOnNavMesh()) << "re-enabled, it rejoins at the nearest mesh point";
  EXPECT_NEAR(transform.Position().y, 0.0f, 0.06f);
  ASSERT_TRUE(WalkUntilAtRest(*agent));
  EXPECT_LT(Flat(transform.Position(), {5, 0, -4}), 0.1f) << "and walks on to its destination";
}

// A bot going from one walking state to the next switches its agent off and on within a frame;
// one that stops to swing stays off for a while, and a push may move it meanwhile.
TEST_F(NavMeshAgentTest, SwitchedOffAndOnItCarriesOnFromWhereItStands) {
  struct Case {
    const char* name;
    glm::vec3 moveWhileOff;  // NaN: left where it stood
    glm::vec3 expectedStart;
    glm::vec3 destination;  // given while off; NaN: the one it had
  };
  // Fills all three components with NaN. NaN compares unequal even to itself, so the checks below
  // use isnan on x instead of ==.
  const glm::vec3 stay(std::nanf(""));
  const Case cases[] = {
      {"left alone", stay, {}, stay},
      {"moved while off", {-2, 0.8f, -4}, {-2, 0, -4}, stay},
      {"sent elsewhere while off", stay, {}, {-5, 0, 4}},
  };
  for (const Case& c : cases) {
    // Zero frames switches off and on with no update in between; 30 gives the app time to act on
    // the disabled agent.
    for (int framesOff : {0, 30}) {
      SCOPED_TRACE(std::string(c.name) + ", frames off " + std::to_string(framesOff));
      NavMeshAgent* agent = Setup({-5, 0, -4});
      agent->SetDestination({5, 0, -4});
      app.RunFor(0.5f);
      // Saved before switching off; it is the expected start in the cases that do not move the
      // agent, whose expectedStart stays unused.
      const glm::vec3 stood = agent->GetTransform().Position();
      agent->SetEnabled(false);
      EXPECT_FALSE(agent->IsOnNavMesh());
      EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
      app.Step(framesOff);
      EXPECT_EQ(agent->GetTransform().Position(), stood) << "off, it stands where it was";
      if (!std::isnan(c.moveWhileOff.x)) agent->GetTransform().SetPosition(c.moveWhileOff);
      // The agent is still disabled here, so the new goal has to be kept until it is switched on
      // again.
      if (!std::isnan(c.destination.x)) agent->SetDestination(c.destination);
      agent->SetEnabled(true);
      ASSERT_TRUE(agent->IsOnNavMesh());
      const glm::vec3 start = std::isnan(c.moveWhileOff.x) ? stood : c.expectedStart;
      EXPECT_LT(glm::distance(agent->GetTransform().Position(), start), 0.06f);
      ASSERT_TRUE(WalkUntilAtRest(*agent));
      const glm::vec3 goal = std::isnan(c.destination.x) ? glm::vec3(5, 0, -4) : c.destination;
      EXPECT_LT(Flat(agent->GetTransform().Position(), goal), 0.1f) << "walks to the destination it was last given";
    }
  }
}

// Switched-off agents hold their crowd slots for coming back, but not against a newcomer.
TEST_F(NavMeshAgentTest, AgentsSwitchedOffDoNotKeepANewOneOutOfAFullCrowd) {
  // Has to match the crowd's capacity: with fewer agents there would be free slots and nothing
  // would be tested.
  constexpr int CrowdSize = 256;
  std::vector<NavMeshAgent*> agents{Setup({-4, 0, -5})};
  engine::Scene& scene = agents.front()->GetGameObject().GetScene();
  for (int i = 1; i < CrowdSize; ++i) {
    // Sixteen columns 0.5 apart and sixteen rows 0.25 apart cover x from -4 to 3.5 and z from -5
    // to -1.25, clear of the wall. Index 0 would fall on (-4, 0, -5), where Setup has already put
    // the first agent.
    agents.push_back(test::CreateAgent(scene, {-4 + (i % 16) * 0.5f, 0, -5 + (i / 16) * 0.25f}));
  }
  // Confirms that the crowd really took all of them before they are switched off.
  for (NavMeshAgent* agent : agents) ASSERT_TRUE(agent->IsOnNavMesh());
  for (NavMeshAgent* agent : agents) agent->SetEnabled(false);
  app.Step();

  NavMeshAgent* newcomer = test::CreateAgent(scene, {0, 0, 4});
  EXPECT_TRUE(newcomer->IsOnNavMesh());
  agents.front()->SetEnabled(true);
  EXPECT_TRUE(agents.front()->IsOnNavMesh()) << "and one coming back finds a slot again";
  // Being on the mesh is not enough: the newcomer must also be able to walk among the slots left
  // behind.
  ASSERT_TRUE(newcomer->SetDestination({5, 0, 4}));
  ASSERT_TRUE(WalkUntilAtRest(*newcomer));
  EXPECT_LT(Flat(newcomer->GetTransform().Position(), {5, 0, 4}), 0.1f);
}

TEST_F(NavMeshAgentTest, AnAgentSwitchedOffAndDestroyedInOneFrameLeavesTheCrowdWorking) {
  NavMeshAgent* agent = Setup({-5, 0, -4});
  // Created after the build, so it joins a mesh that already exists.
  NavMeshAgent* other = test::CreateAgent(agent->GetGameObject().GetScene(), {-5, 0, 4});
  app.Step();
  other->SetDestination({5, 0, 4});
  // Both happen with no step in between, so the crowd has to cope with an agent that is gone
  // before the next update. The other agent's walk shows that it does.
  agent->SetEnabled(false);
  engine::Destroy(&agent->GetGameObject());
  ASSERT_TRUE(WalkUntilAtRest(*other));
  EXPECT_LT(Flat(other->GetTransform().Position(), {5, 0, 4}), 0.1f);
}

TEST_F(NavMeshAgentTest, MovingTheTransformWarpsTheAgent) {
  NavMeshAgent* agent = Setup({-5, 0, -4});
  agent->SetDestination({5, 0, -4});
  app.RunFor(0.3f);
  // Sets the transform directly instead of calling Warp; the agent has to notice the jump in its
  // next update and not drag the object back.
  agent->GetTransform().SetPosition({0, 0, 5});
  app.Step();
  EXPECT_LT(Flat(agent->GetTransform().Position(), {0, 0, 5}), 0.2f);
  ASSERT_TRUE(WalkUntilAtRest(*agent));
  EXPECT_LT(Flat(agent->GetTransform().Position(), {5, 0, -4}), 0.1f) << "the destination survives the warp";
}

TEST_F(NavMeshAgentTest, AnAgentAwayFromTheMeshIsOffItAndTakesNoDestination) {
  // Ten metres below the island, too far for the agent to be placed on the mesh.
  NavMeshAgent* agent = Setup({0, -10, 0});
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({0, 0, 4}));
  app.Step(5);
  EXPECT_EQ(agent->GetTransform().Position(), glm::vec3(0, -10, 0));

  EXPECT_TRUE(agent->Warp({0, 0, -4}));
  EXPECT_TRUE(agent->IsOnNavMesh());
  // A warp to a point far from the mesh fails and also takes the agent off the mesh it was on.
  EXPECT_FALSE(agent->Warp({20, 0, 0}));
  EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, TurnsTowardItsMotionAtItsAngularSpeed) {
  // Facing away from its way (forward is +z; the way is -x), it needs 180 degrees of turn.
  NavMeshAgent* agent = Setup({5, 0, -5}, {.angularSpeed = 90.0f});
  agent->SetDestination({-5, 0, -5});
  app.RunFor(1.0f);
  const glm::vec3 forward = agent->GetTransform().Forward();
  // It started out facing +z, so the angle between its forward and +z is what it has turned. The
  // clamp keeps a rounding error just past 1 from making acos return NaN.
  const float turned = glm::degrees(std::acos(glm::clamp(forward.z, -1.0f, 1.0f)));
  EXPECT_LE(turned, 92.0f) << "no faster than 90 degrees a second";
  EXPECT_GE(turned, 75.0f);
  // Three seconds in all leave a second to spare over the two that a half turn takes.
  app.RunFor(2.0f);
  EXPECT_LT(agent->GetTransform().Forward().x, -0.95f) << "then it faces the way it walks";

  // It now walks back toward +x while facing -x, so any turning would show in the exact
  // comparison.
  agent->SetUpdateRotation(false);
  agent->SetDestination({5, 0, -5});
  const glm::vec3 before = agent->GetTransform().Forward();
  app.RunFor(1.0f);
  EXPECT_EQ(agent->GetTransform().Forward(), before);
}

}  // namespace
