/*
 * Turns a collider's description and world scale into a Bullet shape in world units, or into null
 * with a logged error when its mesh or rings cannot be used. BuildShape makes the scale
 * non-negative and hands over to a builder for the kind. Scale is applied to the dimensions or
 * points of the simple shapes and hulls, while a triangle mesh keeps one unscaled search tree in
 * the caller's cache and is seen through a scaling wrapper.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/LatheHullShape.h"

namespace engine::detail {
namespace {

// Below this a dimension is treated as this: Bullet's shapes misbehave at zero size.
constexpr float MinDimension = 1e-3f;

// Negative values are raised to the minimum as well.
float Dim(float value) { return std::max(value, MinDimension); }

// Bullet keeps a box's or cylinder's margin inside its extents; a margin larger than the shape
// would turn it inside out.
template <class S>
std::unique_ptr<btCollisionShape> WithFittingMargin(std::unique_ptr<S> shape, float smallestHalfExtent) {
  // A margin of 0.04 on a smallest half extent of 0.02 becomes 0.01; a margin already below half
  // stays.
  shape->setMargin(std::min(shape->getMargin(), smallestHalfExtent * 0.5f));
  return shape;
}

int AxisIndex(Axis axis) { return axis == Axis::X ? 0 : axis == Axis::Y ? 1 : 2; }

// Radius and full length of a round shape along `axis`, in world units.
void RoundExtents(const ColliderShape& shape, const glm::vec3& scale, float& radius, float& length) {
  const int along = AxisIndex(shape.direction);
  // The larger of the two cross axes wins, because the shape has to stay round. Along Y with scale
  // (2, 3, 1), radius 0.5 and height 2 become radius 1 and length 6.
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  radius = Dim(shape.radius * across);
  length = Dim(shape.height * scale[along]);
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderShape& shape, const glm::vec3& scale) {
  float radius = 0, length = 0;
  RoundExtents(shape, scale, radius, length);
  // Length 2 with radius 0.5 leaves a cylinder of 1. Length 0.8 with the same radius is clamped to
  // 0, which gives a sphere 1 across.
  const float cylinder = std::max(length - 2.0f * radius, 0.0f);  // Bullet's height leaves the caps out
  switch (shape.direction) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y: break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> BuildCylinder(const ColliderShape& shape, const glm::vec3& scale) {
  float radius = 0, length = 0;
  RoundExtents(shape, scale, radius, length);
  const float half = length * 0.5f;
  // Bullet takes half extents here, so the margin is fitted to the smaller of radius and half
  // length: radius 0.5 and length 0.2 give 0.1.
  const float smallest = std::min(radius, half);
  switch (shape.direction) {
    case Axis::X: return WithFittingMargin(std::make_unique<btCylinderShapeX>(btVector3(half, radius, radius)), smallest);
    case Axis::Z: return WithFittingMargin(std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, half)), smallest);
    case Axis::Y: break;
  }
  return WithFittingMargin(std::make_unique<btCylinderShape>(btVector3(radius, half, radius)), smallest);
}

bool EnsureMeshTree(const std::shared_ptr<const MeshData>& mesh, MeshShapeCache& cache) {
  // The mesh pointer is the key, so a change of scale reuses the tree. Bullet reads the mesh's
  // arrays in place, so they must not change while the tree is cached.
  if (cache.mesh == mesh && cache.shape) return true;
  cache = {};
  if (!mesh || mesh->TriangleCount() == 0 || mesh->positions.empty()) return false;
  const auto maxIndex = *std::max_element(mesh->indices.begin(), mesh->indices.end());
  // Bullet does not check indices itself; with 8 positions an index of 8 would read past the end.
  if (maxIndex >= mesh->positions.size()) return false;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh->TriangleCount());
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
  // Three 32-bit indices make 12 bytes per triangle, matching PHY_INTEGER below, as the three
  // floats of a position match PHY_FLOAT.
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(mesh->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
  part.m_vertexStride = sizeof(glm::vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  cache.mesh = mesh;  // keeps the arrays Bullet points into alive
  cache.triangles = std::make_unique<btTriangleIndexVertexArray>();
  cache.triangles->addIndexedMesh(part, PHY_INTEGER);
  cache.shape = std::make_unique<btBvhTriangleMeshShape>(cache.triangles.get(), true);
  return true;
}

// Bullet pads a hull by its margin, which would lift what stands on it off the mesh's surface;
// the shapes that touch it bring margins of their own.
constexpr float HullMargin = 0.0f;

std::unique_ptr<btCollisionShape> BuildConvexMesh(const ColliderShape& shape, const glm::vec3& scale) {
  // Four points are the fewest that can enclose a volume.
  if (!shape.mesh || shape.mesh->positions.size() < 4) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box, which is then computed once after the loop instead of
  // for each point.
  for (const glm::vec3& point : shape.mesh->positions) hull->addPoint(ToBt(point * scale), false);
  hull->recalcLocalAabb();
  // Drops points inside the hull, so support queries visit fewer of them.
  hull->optimizeConvexHull();
  hull->setMargin(HullMargin);
  return hull;
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& worldScale, MeshShapeCache& meshCache,
                                             std::string_view owner) {
  // A scale of -2 sizes a shape like 2, so no dimension turns negative.
  const glm::vec3 scale = glm::abs(worldScale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      // Size (2, 0, 1) at scale 1 gives half extents (1, 0.001, 0.5).
      const glm::vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(MinDimension));
      return WithFittingMargin(std::make_unique<btBoxShape>(ToBt(half)), std::min({half.x, half.y, half.z}));
    }
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 3, 2) becomes
      // 1.5.
      return std::make_unique<btSphereShape>(Dim(shape.radius * std::max({scale.x, scale.y, scale.z})));
    case ColliderShape::Kind::Capsule: return BuildCapsule(shape, scale);
    case ColliderShape::Kind::Cylinder: return BuildCylinder(shape, scale);
    case ColliderShape::Kind::Mesh:
      if (!EnsureMeshTree(shape.mesh, meshCache)) {
        Log::Error("MeshCollider on '" + std::string(owner) + "' has no usable triangles; it collides with nothing");
        return nullptr;
      }
      // The wrapper points at the tree in `meshCache`, so the cache has to outlive the returned
      // shape.
      return std::make_unique<btScaledBvhTriangleMeshShape>(meshCache.shape.get(),
                                                            ToBt(glm::max(scale, glm::vec3(MinDimension))));
    case ColliderShape::Kind::ConvexMesh:
      // The raised scale keeps an axis scaled to zero from flattening the hull completely.
      if (auto hull = BuildConvexMesh(shape, glm::max(scale, glm::vec3(MinDimension)))) return hull;
      Log::Error("ConvexMeshCollider on '" + std::string(owner) + "' has fewer than four points; it collides with nothing");
      return nullptr;
    case ColliderShape::Kind::LatheHull:
      if (shape.rings.size() >= 2 && shape.sides >= 3) {
        return std::make_unique<LatheHullShape>(shape.rings, shape.sides, glm::max(scale, glm::vec3(MinDimension)));
      }
      Log::Error("LatheHullCollider on '" + std::string(owner) + "' needs two rings and three sides; it collides with nothing");
      return nullptr;
  }
  return nullptr;
}

}  // namespace engine::detail
