/*
 * Builds meshes from one or several parts and checks the index ranges, the bounds and the normals
 * filled in when a part has none.
 */
#include <gtest/gtest.h>

#include "engine/geometry/MeshBuilders.h"
#include "engine/render/Mesh.h"

namespace {

TEST(MeshTest, PartsBecomeSubMeshesAndMissingNormalsAreComputed) {
  engine::MeshData bare;
  bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  bare.indices = {0, 1, 2};
  const auto mesh = engine::Mesh::Create(std::vector<engine::MeshData>{engine::MeshBuilders::Box({2, 2, 2}), bare});
  ASSERT_EQ(mesh->SubMeshes().size(), 2u);
  EXPECT_EQ(mesh->SubMeshes()[0].indexCount, 36u);
  EXPECT_EQ(mesh->SubMeshes()[1].firstIndex, 36u);
  EXPECT_EQ(mesh->SubMeshes()[1].indexCount, 3u);
  EXPECT_EQ(mesh->LocalBounds().min, glm::vec3(-1));
  EXPECT_EQ(mesh->LocalBounds().max, glm::vec3(1));

  const auto single = engine::Mesh::Create(bare);
  ASSERT_EQ(single->Data().normals.size(), 3u);
  // The edges taken in index order have the cross product (0, -1, 0), so facing up means
  // multiplying them the other way round.
  EXPECT_NEAR(single->Data().normals[0].y, 1.0f, 1e-5) << "counter-clockwise seen from above faces up";
  EXPECT_NE(single->Id(), mesh->Id());
}

}  // namespace
