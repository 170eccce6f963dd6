#include <gtest/gtest.h>

#include <random>

#include <DetourNavMeshQuery.h>

#include "engine/geometry/MeshBuilders.h"
#include "engine/nav/detail/NavConfig.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavTileCache.h"
#include "engine/nav/detail/NearestPoly.h"

namespace {

// Walkable ground for the builder, which reads faces the other way round from MeshData.
engine::MeshData Ground(float radius, const glm::vec3& at) {
  engine::MeshData disc = engine::MeshBuilders::Disc(radius, 48);
  engine::MeshData out;
  for (const glm::vec3& p : disc.positions) out.positions.push_back(p + at);
  for (size_t i = 0; i + 2 < disc.indices.size(); i += 3) {
    out.indices.insert(out.indices.end(), {disc.indices[i], disc.indices[i + 2], disc.indices[i + 1]});
  }
  return out;
}

// Every answer of the two-step search must be Detour's own, bit for bit: the game's seeded
// rounds depend on it. The island has many small polygons (carved crates) and a terrace a
// little higher than an agent climbs, so points also find polygons above and below them. The
// crates then move and the touched tiles are rebuilt: bounds kept from before would now answer
// with polygons that are gone or changed.
TEST(NearestPolyTest, GivesDetoursOwnAnswerOnAndOffTheMeshAlsoAfterCratesMove) {
  engine::detail::NavGeometry geometry;
  geometry.Append(Ground(10, {0, 0, 0}), true, 45);
  geometry.Append(Ground(3, {4, 0.7f, 2}), true, 45);
  engine::NavBuildSettings settings;
  settings.agentRadius = 0.4f;
  settings.cellSize = 0.2f;
  settings.cellHeight = 0.2f;
  const engine::detail::NavConfig config = engine::detail::MakeNavConfig(settings, geometry);
  engine::detail::NavTileCache tiles;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-11, 11);
  const auto placeCrates = [&] {
    for (int key = 1; key <= 25; ++key) {
      engine::detail::CarveVolume crate;
      crate.center = {across(random) * 0.8f, 0.5f, across(random) * 0.8f};
      crate.halfExtents = {0.9f, 0.9f, 0.9f};
      crate.yaw = across(random);
      tiles.SetObstacle(key, crate);
    }
  };
  placeCrates();
  ASSERT_TRUE(tiles.Build(geometry, config));
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  ASSERT_TRUE(query && dtStatusSucceed(query->init(tiles.Mesh(), 2048)));
  const dtQueryFilter filter;

  std::uniform_real_distribution<float> height(-1.5f, 2.5f);
  const float reaches[] = {0.3f, 0.8f, 2.0f, 6.0f, 15.0f};
  const auto expectDetoursAnswers = [&](const char* when) {
    int found = 0;
    for (int i = 0; i < 4000; ++i) {
      const float reach = reaches[i % 5];
      const float center[3] = {across(random), i % 3 == 0 ? height(random) : 0.2f, across(random)};
      const float extents[3] = {reach, reach + 0.2f, reach};
      dtPolyRef expectedRef = 0;
      float expected[3] = {0, 0, 0};
      query->findNearestPoly(center, extents, &filter, &expectedRef, expected);
      float nearest[3] = {0, 0, 0};
      const dtPolyRef ref = engine::detail::FindNearestPoly(*query, tiles.Bounds(), center, extents, filter, nearest);
      ASSERT_EQ(ref, expectedRef) << when << ": point " << center[0] << "," << center[1] << "," << center[2] << " reach "
                                  << reach;
      if (!ref) continue;
      ++found;
      for (int axis = 0; axis < 3; ++axis) ASSERT_EQ(nearest[axis], expected[axis]) << when;
    }
    EXPECT_GT(found, 3000) << when << ": most points should find the mesh";
  };
  expectDetoursAnswers("as built");
  placeCrates();
  tiles.Apply();
  expectDetoursAnswers("after the crates moved");
  dtFreeNavMeshQuery(query);
}

}  // namespace
