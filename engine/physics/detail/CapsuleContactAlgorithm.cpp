/*
 * Finds contacts between a capsule and another convex shape by direct geometry, falling back to
 * Bullet's GJK search. Register hands a dispatcher one creator per pair order, and each makes
 * algorithms that hold the finder and that order. For a pair, processCollision works out which
 * body is the capsule, asks the finder, and writes its single point, or what GJK finds, into the
 * manifold. The finders measure between cores in the other shape's frame, then account for margins
 * and return to world space.
 */
#include "engine/physics/detail/CapsuleContactAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::detail {
namespace {

// Capsule ends this far apart across the axis still count as parallel: the contact moves by
// less than this against the slanted answer.
constexpr btScalar ParallelTolerance = 1e-6f;

}  // namespace

// Both ends are moved into `frame` and may differ only along `up`; otherwise the outputs are left
// untouched. The half axis excludes the round caps, whose radius is the capsule's margin. Sorting
// the ends at the end makes an upside-down capsule give the same answer.
bool UprightCapsuleEnds(const btCapsuleShape& capsule, const btTransform& capsulePose, const btTransform& frame, int up,
                        btVector3& low, btVector3& high) {
  const btVector3 halfAxis = capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  const btVector3 endA = frame.invXform(capsulePose.getOrigin() + halfAxis);
  const btVector3 endB = frame.invXform(capsulePose.getOrigin() - halfAxis);
  const int acrossA = (up + 1) % 3;
  const int acrossB = (up + 2) % 3;
  if (std::abs(endA[acrossA] - endB[acrossA]) > ParallelTolerance ||
      std::abs(endA[acrossB] - endB[acrossB]) > ParallelTolerance) {
    return false;
  }
  low = endA[up] < endB[up] ? endA : endB;
  high = endA[up] < endB[up] ? endB : endA;
  return true;
}

bool FindCapsuleCylinderContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& other,
                                const btTransform& cylinderPose, CapsuleContact& contact) {
  // An unchecked cast: this finder must be registered only for cylinder shape types.
  const auto& cylinder = static_cast<const btCylinderShape&>(other);
  // In the cylinder's frame, where its core is the upright disc stack |across| <= radius,
  // |along| <= half height (Bullet's cylinder takes its radius from the first axis across).
  const int up = cylinder.getUpAxis();
  const int acrossA = (up + 1) % 3;
  const int acrossB = (up + 2) % 3;
  const btVector3& core = cylinder.getHalfExtentsWithoutMargin();
  const btScalar coreRadius = core[up == 0 ? 1 : 0];
  const btScalar coreHalfHeight = core[up];
  btVector3 low, high;
  if (!UprightCapsuleEnds(capsule, capsulePose, cylinderPose, up, low, high)) return false;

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
    // The shared stretch runs from the higher bottom to the lower top: a segment from 0.4 to 2
    // beside a core of half height 1 shares 0.4 to 1, so the height is 0.7. Giving both points
    // that height keeps the normal square to the axis.
    height = (std::max(low[up], -coreHalfHeight) + std::min(high[up], coreHalfHeight)) * btScalar(0.5);
    onCapsule[up] = height;
  }
  btVector3 onCylinder = onCapsule;
  onCylinder[up] = height;
  const btScalar across = std::sqrt(onCapsule[acrossA] * onCapsule[acrossA] + onCapsule[acrossB] * onCapsule[acrossB]);
  // Scaling by radius over distance pulls the point in to the side: at 2 from the axis with radius
  // 0.5, both parts shrink to a quarter. Within the radius it stays put, so the gap runs along the
  // axis, or is zero where the cores overlap.
  if (across > coreRadius) {
    onCylinder[acrossA] *= coreRadius / across;
    onCylinder[acrossB] *= coreRadius / across;
  }
  const btVector3 gap = onCapsule - onCylinder;
  const btScalar coreDistance = gap.length();
  if (coreDistance < CapsuleCoreContact) return false;

  const btVector3 normal = gap / coreDistance;
  contact.normalOnOther = cylinderPose.getBasis() * normal;
  contact.pointOnOther = cylinderPose(onCylinder + normal * cylinder.getMargin());
  // A cylinder core ending at 0.96 with margin 0.04, and a capsule of radius 0.4 whose lower end
  // is at 1.39, have cores 0.43 apart, so the distance is -0.01: an overlap. Far pairs also get an
  // answer, with a positive distance.
  contact.distance = coreDistance - capsule.getMargin() - cylinder.getMargin();
  return true;
}

bool FindCapsuleBoxContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& other,
                           const btTransform& boxPose, CapsuleContact& contact) {
  const auto& box = static_cast<const btBoxShape&>(other);
  const btVector3& core = box.getHalfExtentsWithoutMargin();
  const btVector3 halfAxis = capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  const btVector3 start = boxPose.invXform(capsulePose.getOrigin() - halfAxis);
  const btVector3 along = boxPose.invXform(capsulePose.getOrigin() + halfAxis) - start;
  // Clamping each coordinate gives the nearest point of the core; a point inside is its own
  // nearest, so its gap is zero.
  const auto onCore = [&](const btVector3& p) {
    return btVector3(std::clamp(p.x(), -core.x(), core.x()), std::clamp(p.y(), -core.y(), core.y()),
                     std::clamp(p.z(), -core.z(), core.z()));
  };
  const auto gapAt = [&](btScalar t) {
    const btVector3 p = start + along * t;
    return (p - onCore(p)).length2();
  };
  // The squared distance from the box's core to a point running along the segment is convex, so
  // a golden-section search closes in on its least; 32 steps leave 1e-7 of the segment.
  constexpr btScalar Golden = btScalar(0.6180340);
  btScalar lo = 0, hi = 1;
  // The first probes sit at 0.382 and 0.618. The loop must keep gapA and gapB matched to a and b.
  btScalar a = hi - Golden, b = Golden;
  btScalar gapA = gapAt(a), gapB = gapAt(b);
  for (int step = 0; step < 32; ++step) {
    // With gapA <= gapB a least lies at or before b, so b becomes the end. The golden ratio puts
    // the old a where the new b belongs, so a step costs one new probe: once [0, 1] shrinks to [0,
    // 0.618], b is 0.382 and a is 0.236.
    if (gapA <= gapB) {
      hi = b;
      b = a;
      gapB = gapA;
      a = hi - Golden * (hi - lo);
      gapA = gapAt(a);
    } else {
      lo = a;
      a = b;
      gapA = gapB;
      b = lo + Golden * (hi - lo);
      gapB = gapAt(b);
    }
  }
  const btVector3 onCapsule = start + along * ((lo + hi) * btScalar(0.5));
  const btVector3 onBox = onCore(onCapsule);
  const btVector3 gap = onCapsule - onBox;
  const btScalar coreDistance = gap.length();
  // A segment that touches or passes through the core leaves no usable direction for the normal.
  if (coreDistance < CapsuleCoreContact) return false;

  const btVector3 normal = gap / coreDistance;
  contact.normalOnOther = boxPose.getBasis() * normal;
  contact.pointOnOther = boxPose(onBox + normal * box.getMargin());
  contact.distance = coreDistance - capsule.getMargin() - box.getMargin();
  return true;
}

// A manifold passed in belongs to someone else, so _ownsManifold stays false; with none,
// processCollision gets one on first use.
CapsuleContactAlgorithm::CapsuleContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                                 bool swapped, CapsuleContactFinder finder)
    : btActivatingCollisionAlgorithm(info, body0, body1), _finder(finder), _manifold(info.m_manifold), _swapped(swapped) {}

CapsuleContactAlgorithm::~CapsuleContactAlgorithm() {
  if (_ownsManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
}

void CapsuleContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo& info, btManifoldResult* result) {
  const btCollisionObjectWrapper* capsuleWrap = _swapped ? body1 : body0;
  const btCollisionObjectWrapper* otherWrap = _swapped ? body0 : body1;
  if (!_manifold) {
    _manifold = m_dispatcher->getNewManifold(capsuleWrap->getCollisionObject(), otherWrap->getCollisionObject());
    _ownsManifold = true;
  }
  result->setPersistentManifold(_manifold);

  // Contacts are reported as seen from the manifold's second object: the other shape in a
  // manifold of our own, either one in a manifold a compound shares with its children.
  const bool otherSecond = _manifold->getBody0() == capsuleWrap->getCollisionObject();
  const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleWrap->getCollisionShape());
  CapsuleContact contact;
  if (_finder(capsule, capsuleWrap->getWorldTransform(), *otherWrap->getCollisionShape(), otherWrap->getWorldTransform(),
              contact)) {
    if (otherSecond) {
      result->addContactPoint(contact.normalOnOther, contact.pointOnOther, contact.distance);
    } else {
      // Seen from the capsule, the normal turns round and the point moves to the capsule's
      // surface: a top at 1.0 with distance -0.01 gives 0.99.
      const btVector3 onCapsule = contact.pointOnOther + contact.normalOnOther * contact.distance;
      result->addContactPoint(-contact.normalOnOther, onCapsule, contact.distance);
    }
  } else if (otherSecond) {
    // GJK reports its normal on the second shape, so the manifold's second body must be passed
    // second.
    SearchWithGjk(capsuleWrap, otherWrap, info, result);
  } else {
    SearchWithGjk(otherWrap, capsuleWrap, info, result);
  }
  // Drops cached points that have moved apart; a shared manifold is left to its owner.
  if (_ownsManifold) result->refreshContactPoints();
}

void CapsuleContactAlgorithm::SearchWithGjk(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                            const btDispatcherInfo& info, btManifoldResult* result) const {
  const auto* shapeA = static_cast<const btConvexShape*>(first->getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(second->getCollisionShape());
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector search(shapeA, shapeB, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  // The search gives up on pairs farther apart than this. The manifold must exist by now, since
  // its breaking threshold is part of the reach.
  const btScalar reach = shapeA->getMargin() + shapeB->getMargin() + _manifold->getContactBreakingThreshold() +
                         result->m_closestPointDistanceThreshold;
  input.m_maximumDistanceSquared = reach * reach;
  input.m_transformA = first->getWorldTransform();
  input.m_transformB = second->getWorldTransform();
  search.getClosestPoints(input, *result, info.m_debugDraw);
}

void CapsuleContactAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (_manifold && _ownsManifold) manifolds.push_back(_manifold);
}

btCollisionAlgorithm* CapsuleContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                                    const btCollisionObjectWrapper* body0,
                                                                                    const btCollisionObjectWrapper* body1) {
  // The dispatcher supplies the memory and takes it back after Bullet has run the destructor, so
  // the object must not be deleted.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleContactAlgorithm));
  return new (memory) CapsuleContactAlgorithm(info, body0, body1, m_swapped, finder);
}

void CapsuleContactAlgorithm::Register(btCollisionDispatcher& dispatcher, int otherShapeType, CapsuleContactFinder finder) {
  // Needed for as long as any dispatcher that was given them; the map never moves its entries.
  static std::map<int, std::pair<CreateFunc, CreateFunc>> createFuncs;
  // Entries are made once per shape type and shared by all dispatchers, so registering a type
  // again changes the finder for each of them; algorithms already made keep their copy.
  auto& [capsuleFirst, otherFirst] = createFuncs[otherShapeType];
  capsuleFirst.finder = finder;
  otherFirst.finder = finder;
  otherFirst.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, otherShapeType, &capsuleFirst);
  dispatcher.registerCollisionCreateFunc(otherShapeType, CAPSULE_SHAPE_PROXYTYPE, &otherFirst);
}

}  // namespace engine::detail
