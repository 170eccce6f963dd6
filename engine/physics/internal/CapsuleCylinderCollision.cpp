#include "engine/physics/internal/CapsuleCylinderCollision.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

// Capsule ends this far apart across the cylinder's axis still count as parallel: the contact
// moves by less than this against the slanted answer.
constexpr btScalar kParallelTolerance = 1e-6f;
// Cores closer than this are left to GJK and its penetration search, as Bullet would.
constexpr btScalar kCoreContact = 1e-4f;

}  // namespace

bool FindCapsuleCylinderContact(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                const btCylinderShape& cylinder, const btTransform& cylinderPose,
                                CapsuleCylinderContact& contact) {
  // In the cylinder's frame, where its core is the upright disc stack |across| <= radius,
  // |along| <= half height (Bullet's cylinder takes its radius from the first axis across).
  const int up = cylinder.getUpAxis();
  const int acrossA = (up + 1) % 3;
  const int acrossB = (up + 2) % 3;
  const btVector3& core = cylinder.getHalfExtentsWithoutMargin();
  const btScalar coreRadius = core[up == 0 ? 1 : 0];
  const btScalar coreHalfHeight = core[up];
  const btVector3 halfAxis = capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  const btVector3 endA = cylinderPose.invXform(capsulePose.getOrigin() + halfAxis);
  const btVector3 endB = cylinderPose.invXform(capsulePose.getOrigin() - halfAxis);
  if (std::abs(endA[acrossA] - endB[acrossA]) > kParallelTolerance ||
      std::abs(endA[acrossB] - endB[acrossB]) > kParallelTolerance) {
    return false;
  }
  const btVector3& low = endA[up] < endB[up] ? endA : endB;
  const btVector3& high = endA[up] < endB[up] ? endB : endA;

  // The closest points of the two cores: the segment's end nearest a cap face, or (beside the
  // cylinder) the middle of the height both share; then straight across to the side if beyond it.
  btVector3 onCapsule;
  btScalar height = 0;
  if (low[up] > coreHalfHeight) {
    onCapsule = low;
    height = coreHalfHeight;
  } else if (high[up] < -coreHalfHeight) {
    onCapsule = high;
    height = -coreHalfHeight;
  } else {
    onCapsule = (low + high) * btScalar(0.5);
    height = (std::max(low[up], -coreHalfHeight) + std::min(high[up], coreHalfHeight)) * btScalar(0.5);
    onCapsule[up] = height;
  }
  btVector3 onCylinder = onCapsule;
  onCylinder[up] = height;
  const btScalar across = std::sqrt(onCapsule[acrossA] * onCapsule[acrossA] + onCapsule[acrossB] * onCapsule[acrossB]);
  if (across > coreRadius) {
    onCylinder[acrossA] *= coreRadius / across;
    onCylinder[acrossB] *= coreRadius / across;
  }
  const btVector3 gap = onCapsule - onCylinder;
  const btScalar coreDistance = gap.length();
  if (coreDistance < kCoreContact) return false;

  const btVector3 normal = gap / coreDistance;
  contact.normalOnCylinder = cylinderPose.getBasis() * normal;
  contact.pointOnCylinder = cylinderPose(onCylinder + normal * cylinder.getMargin());
  contact.distance = coreDistance - capsule.getMargin() - cylinder.getMargin();
  return true;
}

CapsuleCylinderAlgorithm::CapsuleCylinderAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1), _manifold(info.m_manifold), _swapped(swapped) {}

CapsuleCylinderAlgorithm::~CapsuleCylinderAlgorithm() {
  if (_ownsManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
}

void CapsuleCylinderAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                                btManifoldResult* result) {
  const btCollisionObjectWrapper* capsuleWrap = _swapped ? body1 : body0;
  const btCollisionObjectWrapper* cylinderWrap = _swapped ? body0 : body1;
  if (!_manifold) {
    _manifold = m_dispatcher->getNewManifold(capsuleWrap->getCollisionObject(), cylinderWrap->getCollisionObject());
    _ownsManifold = true;
  }
  result->setPersistentManifold(_manifold);
  const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleWrap->getCollisionShape());
  const auto& cylinder = static_cast<const btCylinderShape&>(*cylinderWrap->getCollisionShape());

  // Contacts are reported as seen from the manifold's second object: the cylinder in a manifold
  // of our own, either one in a manifold a compound shares with its children.
  const bool cylinderSecond = _manifold->getBody0() == capsuleWrap->getCollisionObject();
  CapsuleCylinderContact contact;
  if (FindCapsuleCylinderContact(capsule, capsuleWrap->getWorldTransform(), cylinder,
                                 cylinderWrap->getWorldTransform(), contact)) {
    if (cylinderSecond) {
      result->addContactPoint(contact.normalOnCylinder, contact.pointOnCylinder, contact.distance);
    } else {
      const btVector3 onCapsule = contact.pointOnCylinder + contact.normalOnCylinder * contact.distance;
      result->addContactPoint(-contact.normalOnCylinder, onCapsule, contact.distance);
    }
  } else {
    const btCollisionObjectWrapper* first = cylinderSecond ? capsuleWrap : cylinderWrap;
    const btCollisionObjectWrapper* second = cylinderSecond ? cylinderWrap : capsuleWrap;
    const auto* shapeA = static_cast<const btConvexShape*>(first->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(second->getCollisionShape());
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector search(shapeA, shapeB, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    const btScalar reach = shapeA->getMargin() + shapeB->getMargin() + _manifold->getContactBreakingThreshold() +
                           result->m_closestPointDistanceThreshold;
    input.m_maximumDistanceSquared = reach * reach;
    input.m_transformA = first->getWorldTransform();
    input.m_transformB = second->getWorldTransform();
    search.getClosestPoints(input, *result, info.m_debugDraw);
  }
  if (_ownsManifold) result->refreshContactPoints();
}

void CapsuleCylinderAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (_manifold && _ownsManifold) manifolds.push_back(_manifold);
}

btCollisionAlgorithm* CapsuleCylinderAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleCylinderAlgorithm));
  return new (memory) CapsuleCylinderAlgorithm(info, body0, body1, m_swapped);
}

void CapsuleCylinderAlgorithm::Register(btCollisionDispatcher& dispatcher) {
  // Stateless, and needed for as long as any dispatcher that was given them.
  static CreateFunc capsuleFirst;
  static CreateFunc cylinderFirst;
  cylinderFirst.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &capsuleFirst);
  dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &cylinderFirst);
}

}  // namespace engine
