/*
 * Builds navigation meshes from round islands of various sizes and heights and checks which points
 * count as walkable. The fixture loads a scene, lets a test add solid boxes under the surface,
 * builds the mesh and hands it back for queries. Nearly all checks go through SamplePosition,
 * whose reach decides whether a point off the mesh finds a neighbour. The last test loads its own
 * scene, because it expects the build to fail.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/TestApp.h"

using engine::NavMesh;

namespace {

class NavMeshSurfaceTest : public ::testing::Test {
 protected:
  // The extra callback runs after the surface is created, since it parents its objects to the
  // surface, and before the build, which has to see them. Each call replaces the scene, so a mesh
  // from an earlier call must not be used again.
  NavMesh& Build(const test::NavIslandDef& def, const std::function<void(engine::Scene&)>& extra = {}) {
    app.LoadScene("nav", [&](engine::Scene& scene) {
      surface = test::CreateNavIsland(scene, def);
      if (extra) extra(scene);
    });
    EXPECT_TRUE(surface->BuildNavMesh());
    return app.ActiveScene().System<NavMesh>();
  }

  test::TestApp app;
  engine::NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshSurfaceTest, SamplePositionFindsTheNearestPointWithinItsDistanceOnly) {
  NavMesh& mesh = Build({.radius = 8.0f});
  struct Case {
    glm::vec3 point;
    float maxDistance;
    std::optional<glm::vec3> expected;
  };
  // The walkable edge lies an agent radius (0.5) inside the rim at 8.
  const Case cases[] = {
      {{2, 0, 3}, 0.1f, glm::vec3(2, 0, 3)},                                       // on the floor
      {{2, 1.5f, 3}, 2.0f, glm::vec3(2, 0, 3)},                                    // straight above
      {{2, 1.5f, 3}, 1.4f, std::nullopt},                                          // straight above, out of reach
      {{9, 0, 0}, 2.0f, glm::vec3(7.5f, 0, 0)},                                    // beyond the rim
      {{9, 0, 0}, 1.3f, std::nullopt},          {{0, -3, 0}, 2.0f, std::nullopt},  // under the island
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y << "," << c.point.z << " within "
                                    << c.maxDistance);
    const std::optional<glm::vec3> found = mesh.SamplePosition(c.point, c.maxDistance);
    // Stops the test on a mismatch, so below here both values are present or both are absent. From
    // (9, 0, 0) the edge at 7.5 is 1.5 away: within 2.0 but not within 1.3.
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (!found) continue;
    EXPECT_NEAR(found->x, c.expected->x, 0.15f);
    EXPECT_NEAR(found->z, c.expected->z, 0.15f);
    EXPECT_NEAR(found->y, c.expected->y, 0.06f) << "points come out on the real floor";
  }
}

TEST_F(NavMeshSurfaceTest, PointsComeOutOnTheFloorAtAnyIslandHeight) {
  // The uneven heights would expose a result rounded to coarse steps, as only 0.06 of error is
  // allowed.
  for (float height : {0.0f, 0.37f, -2.04f, 5.55f}) {
    SCOPED_TRACE(height);
    NavMesh& mesh = Build({.radius = 5.0f, .center = {1, height, -2}});
    const std::optional<glm::vec3> found = mesh.SamplePosition({1, height + 0.5f, -2}, 1.0f);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->y, height, 0.06f);
  }
}

TEST_F(NavMeshSurfaceTest, BuildsAtTheIslandsCurrentScale) {
  for (float radius : {8.0f, 15.0f, 30.0f}) {
    SCOPED_TRACE(radius);
    NavMesh& mesh = Build({.radius = radius});
    EXPECT_TRUE(mesh.SamplePosition({radius - 1.0f, 0, 0}, 0.1f));
    // At 0.3 from the rim the point is 0.2 outside the walkable edge, beyond the reach of 0.1.
    EXPECT_FALSE(mesh.SamplePosition({radius - 0.3f, 0, 0}, 0.1f)) << "the edge keeps an agent radius inside the rim";
    const auto across = mesh.FindPath({-radius + 1, 0, 0}, {radius - 1, 0, 0});
    ASSERT_TRUE(across);
    // The ends lie 1 inside the rim on either side, so a radius of 8 gives 14.
    EXPECT_NEAR(NavMesh::PathLength(*across), 2 * radius - 2, 0.2f);
  }
}

TEST_F(NavMeshSurfaceTest, SolidSourcesAreCutOutWithRoomForTheAgent) {
  engine::GameObject* crate = nullptr;
  engine::GameObject* hidden = nullptr;
  // The two boxes differ only in their side and in being active, so free ground at x = -3 shows
  // that the hidden one was skipped.
  NavMesh& mesh = Build({.radius = 8.0f}, [&](engine::Scene& scene) {
    crate = scene.CreateObject("Crate", &surface->GetTransform());
    crate->GetTransform().SetPosition({3, 1, 0});
    crate->AddComponent<test::SolidBox>(glm::vec3(2.0f));
    hidden = scene.CreateObject("Hidden", &surface->GetTransform());
    hidden->GetTransform().SetPosition({-3, 1, 0});
    hidden->AddComponent<test::SolidBox>(glm::vec3(2.0f));
    hidden->SetActive(false);
  });
  EXPECT_FALSE(mesh.SamplePosition({3, 0, 0}, 1.4f)) << "the crate covers one metre around its centre, plus 0.5";
  const auto beside = mesh.SamplePosition({3, 0, 0}, 2.0f);
  ASSERT_TRUE(beside);
  // The true edge is 1 + 0.5 = 1.5 from the centre; 1.35 leaves room for the mesh's own
  // imprecision.
  EXPECT_GE(glm::distance(*beside, glm::vec3(3, 0, 0)), 1.35f);
  EXPECT_TRUE(mesh.SamplePosition({-3, 0, 0}, 0.1f)) << "inactive sources are left out";
}

TEST_F(NavMeshSurfaceTest, NothingWalkableLeavesNoMeshAndSaysSo) {
  // Has to exist before the build, so that the message is caught.
  engine::LogCapture log;
  app.LoadScene("nav", [&](engine::Scene& scene) {
    surface = scene.CreateObject("Arena")->AddComponent<engine::NavMeshSurface>();
    // A solid box is the only source here, and it blocks ground without offering any, so the
    // surface has nothing to walk on.
    scene.CreateObject("Rock", &surface->GetTransform())->AddComponent<test::SolidBox>(glm::vec3(2.0f));
  });
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_FALSE(app.ActiveScene().System<NavMesh>().HasMesh());
  EXPECT_TRUE(log.Contains("no walkable ground"));
}

}  // namespace
