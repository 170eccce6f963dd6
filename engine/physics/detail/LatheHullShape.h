#pragma once
// Bullet's view of a LatheHullCollider: a convex shape whose support point is found from the
// direction's angle (the nearest corner) and the ring that reaches farthest along it, instead of
// by visiting every point as btConvexHullShape does.

#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/CapsuleContactAlgorithm.h"

namespace engine::detail {

class LatheHullShape final : public btConvexInternalShape {
 public:
  // `rings` (radius, height) and `sides` >= 3 as the collider gives them; `scale` is the world scale.
  LatheHullShape(const std::vector<glm::vec2>& rings, int sides, const glm::vec3& scale);

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                         int count) const override;
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;
  const char* getName() const override { return "LatheHull"; }
  // Whether the point (x, z) of the shape's frame lies over its flat top, and the top's height.
  bool OverTopFace(btScalar x, btScalar z, btScalar& height) const;
  int getNumPreferredPenetrationDirections() const override { return 0; }
  void getPreferredPenetrationDirection(int /*index*/, btVector3& penetrationVector) const override {
    penetrationVector.setZero();
  }

 private:
  std::vector<glm::vec2> _rings;
  std::vector<glm::vec2> _corners;      // unit (cos, sin) of each corner's angle
  std::vector<glm::vec2> _edgeNormals;  // unit outward normal of each side, from corner i to i + 1
  float _topHeight = 0;                 // unscaled, of the highest ring
  float _topApothem = 0;                // unscaled, from the axis to the top's sides (0: no flat top)
  glm::vec3 _scale;
};

// A capsule standing upright over a lathe hull's flat top; anywhere else it is left to GJK.
bool FindCapsuleLatheHullContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& lathe,
                                 const btTransform& lathePose, CapsuleContact& contact);

}  // namespace engine::detail
