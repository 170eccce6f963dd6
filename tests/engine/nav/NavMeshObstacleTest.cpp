/*
 * Puts obstacles on a round island and asks the mesh for paths and nearby points to see where they
 * have cut it. Walls are added before or after the build, then switched off, moved, turned or
 * scaled. Carving follows such changes in the app's update, so tests step at least once between a
 * change and the query. Path lengths tell a straight way from a detour, and a missing path means
 * the island is cut in two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/TestApp.h"

using engine::NavMesh;
using engine::NavMeshObstacle;

namespace {

const glm::vec3 South(0, 0, -4);
const glm::vec3 North(0, 0, 4);

// An empty result means no route, which a length of 0 could not tell apart from a path that goes
// nowhere.
std::optional<float> PathLength(const NavMesh& mesh, const glm::vec3& from, const glm::vec3& to) {
  const auto path = mesh.FindPath(from, to);
  if (!path) return std::nullopt;
  return NavMesh::PathLength(*path);
}

class NavMeshObstacleTest : public ::testing::Test {
 protected:
  // The build callback runs while the scene loads, so its obstacles stand before the mesh is
  // built. The returned mesh belongs to the active scene, and the next call replaces that scene.
  NavMesh& Island(const std::function<void(engine::Scene&)>& build) {
    app.LoadScene("nav", [&](engine::Scene& scene) {
      surface = test::CreateNavIsland(scene, {.radius = 8.0f});
      build(scene);
    });
    surface->BuildNavMesh();
    return app.ActiveScene().System<NavMesh>();
  }

  test::TestApp app;
  engine::NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshObstacleTest, SwitchingAWallOffOpensThePath) {
  struct Case {
    const char* how;
    std::function<void(NavMeshObstacle&)> switchOff;
  };
  const Case cases[] = {
      {"disabled", [](NavMeshObstacle& wall) { wall.SetEnabled(false); }},
      {"deactivated", [](NavMeshObstacle& wall) { wall.GetGameObject().SetActive(false); }},
      {"destroyed", [](NavMeshObstacle& wall) { engine::Destroy(&wall.GetGameObject()); }},
      {"no longer carving", [](NavMeshObstacle& wall) { wall.SetCarve(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    NavMeshObstacle* wall = nullptr;
    // At 20 long the wall overhangs the island's 16 m width, leaving no gap at either end.
    NavMesh& mesh = Island([&](engine::Scene& scene) { wall = test::CreateWall(scene, {0, 0, 0}, {20, 2, 0.4f}); });
    EXPECT_FALSE(mesh.FindPath(South, North)) << "the wall cuts the island in two";
    c.switchOff(*wall);
    app.Step(2);  // a destroy lands at the end of the frame, the carving in the next update
    const std::optional<float> length = PathLength(mesh, South, North);
    ASSERT_TRUE(length);
    // With the wall gone the way is straight, from z = -4 to 4.
    EXPECT_NEAR(*length, 8.0f, 0.1f);
  }
}

TEST_F(NavMeshObstacleTest, CarvesWhetherItStandsBeforeOrAfterTheBuild) {
  for (bool beforeBuild : {true, false}) {
    SCOPED_TRACE(beforeBuild ? "before" : "after");
    NavMesh& mesh = Island([&](engine::Scene& scene) {
      if (beforeBuild) test::CreateWall(scene, {-1, 0, 0}, {6, 2, 0.4f});
    });
    if (!beforeBuild) test::CreateWall(app.ActiveScene(), {-1, 0, 0}, {6, 2, 0.4f});
    app.Step();
    const std::optional<float> length = PathLength(mesh, South, North);
    ASSERT_TRUE(length);
    // The wall spans x from -4 to 2, so the shorter way passes x = 2. Touching its bare end would
    // take 2 x 4.47 = 8.94 m; the agent's 0.5 of clearance brings that to about 9.7.
    EXPECT_GT(*length, 9.0f) << "round the wall's end";
  }
}

TEST_F(NavMeshObstacleTest, MovingAnObstacleCarvesItWhereItNowStands) {
  NavMeshObstacle* wall = nullptr;
  NavMesh& mesh = Island([&](engine::Scene& scene) { wall = test::CreateWall(scene, {0, 0, 0}, {20, 2, 0.4f}); });
  wall->GetTransform().SetPosition({0, 1, 4});
  app.Step();
  // The straight 6 m cross z = 0, where the wall used to be, so the old cut must have closed. A
  // missing path counts as 0 and fails the check.
  EXPECT_NEAR(PathLength(mesh, South, {0, 0, 2}).value_or(0), 6.0f, 0.1f);
  // The wall now blocks z from 3.3 to 4.7 with the agent's clearance, so the nearest free point is
  // 0.7 away, out of reach of 0.5.
  EXPECT_FALSE(mesh.SamplePosition(North, 0.5f));
  EXPECT_FALSE(mesh.FindPath(South, {0, 0, 6}));
}

TEST_F(NavMeshObstacleTest, FootprintFollowsShapeTurnAndScale) {
  NavMesh& mesh = Island([](engine::Scene& scene) {
    NavMeshObstacle* beam = test::CreateWall(scene, {4, 0, 0}, {5, 1, 1});
    beam->GetTransform().SetEulerAngles({0, 90, 0});  // now runs along z
    NavMeshObstacle* slant = test::CreateWall(scene, {0, 0, -4}, {4, 1, 0.4f});
    slant->GetTransform().SetEulerAngles({0, 45, 0});
    engine::GameObject* post = scene.CreateObject("Post");
    post->GetTransform().SetPosition({-4, 0.5f, 0});
    // Doubling x and z gives the post its radius of 1; ignoring the scale would leave the point at
    // 1.3 from its centre walkable.
    post->GetTransform().SetLocalScale({2, 1, 2});
    post->AddComponent<NavMeshObstacle>(engine::ObstacleDef{.shape = engine::NavObstacleShape::Cylinder});
  });
  app.Step();
  struct Case {
    glm::vec3 point;
    bool walkable;
  };
  // The beam covers x 3.5..4.5, z -2.5..2.5, and 0.5 more for the agent; the post a radius of 1 + 0.5.
  const Case cases[] = {
      {{4, 0, 2.5f}, false},
      {{4, 0, 3.3f}, true},
      {{6.5f, 0, 0}, true},
      {{5.8f, 0, 0}, true},
      {{-4, 0, 0}, false},
      {{-4, 0, 1.3f}, false},
      {{-4, 0, 1.8f}, true},
      // A turn of +45 degrees takes the slant's length (local x) to (0.71, 0, -0.71).
      {{1.2f, 0, -5.2f}, false},
      {{-1.2f, 0, -2.8f}, false},
      {{1.2f, 0, -2.8f}, true},
      {{-1.2f, 0, -5.2f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.z);
    // With a reach of only 0.05 this asks whether the point itself is walkable. The slant's points
    // lie 1.7 from its centre: along its length that is within 2 and blocked, across it far beyond
    // 0.2 + 0.5 and free. Turning the wrong way would swap the two pairs.
    EXPECT_EQ(mesh.SamplePosition(c.point, 0.05f).has_value(), c.walkable);
  }
}

}  // namespace
