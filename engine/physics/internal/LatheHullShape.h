#pragma once
// Bullet's view of a LatheHullCollider: a convex shape whose support point is found from the
// direction's angle (the nearest corner) and the ring that reaches farthest along it, instead of
// by visiting every point as btConvexHullShape does.

#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class LatheHullShape final : public btConvexInternalShape {
 public:
  // `rings` (radius, height) and `sides` >= 3 as the collider gives them; `scale` is the world scale.
  LatheHullShape(const std::vector<glm::vec2>& rings, int sides, const glm::vec3& scale);

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                         int count) const override;
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;
  const char* getName() const override { return "LatheHull"; }
  int getNumPreferredPenetrationDirections() const override { return 0; }
  void getPreferredPenetrationDirection(int /*index*/, btVector3& penetrationVector) const override {
    penetrationVector.setZero();
  }

 private:
  std::vector<glm::vec2> _rings;
  std::vector<glm::vec2> _corners;  // unit (cos, sin) of each corner's angle
  glm::vec3 _scale;
};

}  // namespace engine
