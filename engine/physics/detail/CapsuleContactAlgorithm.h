#pragma once
// Contacts of a capsule against shapes on which an upright capsule's closest points can be worked
// out directly: a fighter standing on the island, or touching a blade's tip. Bullet's general
// convex search (GJK) spends many thousands of operations on every such pair each step, because on
// a flat face the supporting points it tries jump from rim to rim before it settles, however cheap
// each one is. The shape's finder answers first; where it declines (a slanted capsule, cores that
// overlap, a capsule past the flat part) GJK runs as Bullet would run it.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletCollisionCommon.h>

namespace engine::detail {

struct CapsuleContact {
  btVector3 normalOnOther;  // world, from the other shape toward the capsule
  btVector3 pointOnOther;   // world, on the other shape's surface (margin included)
  btScalar distance = 0;    // between the two surfaces; negative where they overlap
};

// The closest points of the two surfaces as Bullet's shapes define them (each a core swept by its
// margin), or false to leave the pair to GJK.
using CapsuleContactFinder = bool (*)(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                      const btCollisionShape& other, const btTransform& otherPose, CapsuleContact& contact);

// Cores closer than this are left to GJK and its penetration search, as Bullet would.
inline constexpr btScalar CapsuleCoreContact = 1e-4f;

// The ends of the capsule's core segment in `frame`, the lower along the frame's axis `up` first,
// or false when the segment is not parallel to that axis.
bool UprightCapsuleEnds(const btCapsuleShape& capsule, const btTransform& capsulePose, const btTransform& frame, int up,
                        btVector3& low, btVector3& high);

// A capsule against a cylinder whose axis is parallel to its own, anywhere around it.
bool FindCapsuleCylinderContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& cylinder,
                                const btTransform& cylinderPose, CapsuleContact& contact);

// A capsule against a box, at any slant.
bool FindCapsuleBoxContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& box,
                           const btTransform& boxPose, CapsuleContact& contact);

class CapsuleContactAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  CapsuleContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, bool swapped, CapsuleContactFinder finder);
  ~CapsuleContactAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Makes the dispatcher use `finder` for capsules against shapes of `otherShapeType`, in either
  // order of the pair.
  static void Register(btCollisionDispatcher& dispatcher, int otherShapeType, CapsuleContactFinder finder);

 private:
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    CapsuleContactFinder finder = nullptr;
  };

  void SearchWithGjk(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second, const btDispatcherInfo& info,
                     btManifoldResult* result) const;

  CapsuleContactFinder _finder;
  btPersistentManifold* _manifold = nullptr;
  bool _ownsManifold = false;
  bool _swapped = false;  // the other shape comes first in the pair
};

}  // namespace engine::detail
