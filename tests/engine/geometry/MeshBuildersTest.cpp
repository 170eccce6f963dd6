/*
 * Builds each primitive shape and checks it by measurement instead of against stored vertices. Two
 * helpers carry most of the work: one tests that a mesh's arrays agree with each other and that
 * its winding matches its normals, the other adds up the enclosed volume, whose sign shows whether
 * the faces look outward. Flat shapes enclose nothing, so they are measured by area and facing.
 * The remaining tests cover normals at creases and the joining of two meshes.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/geometry/MeshBuilders.h"

namespace {

namespace mb = engine::MeshBuilders;
using engine::MeshData;

// Volume enclosed by the triangles, positive when they all face outwards under MeshData's winding.
float SignedVolume(const MeshData& mesh) {
  // Each triangle spans a tetrahedron with the origin, of signed volume a · (c × b) / 6. Parts
  // outside the solid cancel out, so the origin may lie anywhere. Swapping b and c would flip the
  // sign. The sum is kept in double so that many small terms do not lose precision.
  double volume = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
    volume += glm::dot(a, glm::cross(c, b)) / 6.0;
  }
  return static_cast<float>(volume);
}

// An ASSERT here leaves only this helper, not the calling test. The order matters: array sizes and
// index ranges are checked before the last loop uses the indices to read positions and normals.
void ExpectWellFormed(const MeshData& mesh, const std::string& name) {
  ASSERT_FALSE(mesh.Empty()) << name;
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << name;
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << name;
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
  for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size()) << name;
  for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4) << name;
  int disagreeing = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const glm::vec3 face = mb::FaceNormal(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
    // The sum of the three corner normals stands for the smooth direction of the triangle. A dot
    // product of exactly zero counts as disagreeing too.
    if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) <= 0) ++disagreeing;
  }
  EXPECT_EQ(disagreeing, 0) << name << ": triangles wound against their vertex normals";
}

TEST(MeshBuildersTest, ClosedSolidsFaceOutwardAndEncloseTheirVolume) {
  const float pi = glm::pi<float>();
  struct Case {
    std::string name;
    MeshData mesh;
    float volume;
    float tolerance;  // low-poly facets lose a little volume
  };
  // The L covers 2 x 1 plus 1 x 1 = 3, so a depth of 0.5 gives 1.5. Its reversed outline must give
  // the same solid, facing outwards as well.
  const std::vector<glm::vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<glm::vec2> lShapeClockwise(lShape.rbegin(), lShape.rend());
  // The capsule's height of 3 includes its round ends: less two radii of 0.5 it leaves a cylinder
  // 2 long, plus one full sphere. The mirrored box has a negative scale, which turns the winding
  // inside out unless the transform reverses the triangles.
  const Case cases[] = {
      {"box", mb::Box({1, 2, 3}), 6, 1e-4f},
      {"sphere", mb::Sphere(1, 24, 16), 4 * pi / 3, 0.04f},
      {"icosphere", mb::IcoSphere(1, 2), 4 * pi / 3, 0.04f},
      {"capsule", mb::Capsule(0.5f, 3, 24, 6), pi * 0.25f * 2 + 4 * pi / 3 * 0.125f, 0.03f},
      {"cylinder", mb::Cylinder(1, 2, 32), 2 * pi, 0.02f},
      {"cone", mb::Cone(1, 3, 32), pi, 0.02f},
      {"torus", mb::Torus(1, 0.25f, 32, 12), 2 * pi * pi * 0.0625f, 0.07f},
      {"extruded L", mb::Extrude(lShape, 0.5f), 1.5f, 1e-4f},
      {"extruded L clockwise", mb::Extrude(lShapeClockwise, 0.5f), 1.5f, 1e-4f},
      {"mirrored box", mb::Transformed(mb::Box(glm::vec3(1)), glm::scale(glm::mat4(1), {-1, 2, 1})), 2, 1e-4f},
  };
  for (const Case& c : cases) {
    ExpectWellFormed(c.mesh, c.name);
    const float volume = SignedVolume(c.mesh);
    EXPECT_GT(volume, 0) << c.name << " is inside out";
    // The tolerance is a share of the expected volume, not an absolute amount.
    EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance) << c.name;
  }
}

TEST(MeshBuildersTest, FlatShapesFaceUpAndCoverTheirArea) {
  const float pi = glm::pi<float>();
  auto area = [](const MeshData& mesh) {
    float sum = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                      c = mesh.positions[mesh.indices[t + 2]];
      // Half the length of the cross product is the triangle's area. Facing is checked per
      // triangle, since an area alone would not show a flipped one.
      sum += glm::length(glm::cross(b - a, c - a)) * 0.5f;
      EXPECT_GT(mb::FaceNormal(a, b, c).y, 0.99f);
    }
    return sum;
  };
  const MeshData disc = mb::Disc(2, 64), ring = mb::Ring(1, 2, 64);
  ExpectWellFormed(disc, "disc");
  ExpectWellFormed(ring, "ring");
  // A 64-sided polygon falls about 0.16 percent short of its circle, well within the 1 percent
  // allowed. The ring is 4 pi less the hole's pi.
  EXPECT_NEAR(area(disc), 4 * pi, 4 * pi * 0.01f);
  EXPECT_NEAR(area(ring), 3 * pi, 3 * pi * 0.01f);
}

TEST(MeshBuildersTest, LatheSmoothsGentleCurvesAndKeepsCreases) {
  // A cylinder's rim is a 90 degree crease: cap normals stay straight up, side normals straight out.
  const MeshData cylinder = mb::Cylinder(1, 2, 8);
  for (size_t i = 0; i < cylinder.positions.size(); ++i) {
    const glm::vec3 n = cylinder.normals[i];
    // A normal smoothed across the rim would lean at 45 degrees, with y near 0.71, and fail both
    // halves of the condition.
    EXPECT_TRUE(std::abs(std::abs(n.y) - 1) < 1e-4f || std::abs(n.y) < 1e-4f) << "normal " << n.y << " at a crease";
  }
  // A sphere's normals all point from its centre.
  const MeshData sphere = mb::Sphere(2, 12, 8);
  for (size_t i = 0; i < sphere.positions.size(); ++i) {
    // 0.97 allows a lean of about 14 degrees from the exact radial direction.
    EXPECT_GT(glm::dot(sphere.normals[i], glm::normalize(sphere.positions[i])), 0.97f);
  }
}

TEST(MeshBuildersTest, AppendOffsetsIndicesAndFillsMissingChannels) {
  MeshData mesh = mb::Box(glm::vec3(1));
  mb::Tint(mesh, {1, 0, 0, 1});
  MeshData bare;
  bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  bare.indices = {0, 1, 2};
  mb::Append(mesh, bare);
  // The box brings 24 vertices and the bare triangle 3, so the triangle's indices 0, 1, 2 have to
  // become 24, 25, 26. Its missing colours are filled with white, not with the box's red, to keep
  // every channel as long as the positions.
  ASSERT_EQ(mesh.positions.size(), 27u);
  EXPECT_EQ(mesh.colors.size(), 27u);
  EXPECT_EQ(mesh.normals.size(), 27u);
  EXPECT_EQ(mesh.colors.back(), engine::Colors::White);
  EXPECT_EQ(std::vector<uint32_t>(mesh.indices.end() - 3, mesh.indices.end()), (std::vector<uint32_t>{24, 25, 26}));
}

}  // namespace
