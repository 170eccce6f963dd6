#pragma once
// Contacts between a capsule and a cylinder whose axes are parallel: a fighter standing on a
// round island. Bullet's general convex search (GJK) spends thousands of operations on every such
// pair each step, because on a flat face the supporting points it tries jump from rim to rim
// before it settles; with parallel axes the closest points follow directly. Slanted capsules and
// cores that overlap still go to GJK.

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace engine {

struct CapsuleCylinderContact {
  btVector3 normalOnCylinder;  // world, from the cylinder toward the capsule
  btVector3 pointOnCylinder;   // world, on the cylinder's surface (margin included)
  btScalar distance = 0;       // between the two surfaces; negative where they overlap
};

// The closest points of the two surfaces as Bullet's shapes define them (each a core swept by its
// margin). False when they need the general search: axes not parallel, or overlapping cores.
bool FindCapsuleCylinderContact(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                const btCylinderShape& cylinder, const btTransform& cylinderPose,
                                CapsuleCylinderContact& contact);

class CapsuleCylinderAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  CapsuleCylinderAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1, bool swapped);
  ~CapsuleCylinderAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Makes the dispatcher use this algorithm for capsule-cylinder pairs in either order.
  static void Register(btCollisionDispatcher& dispatcher);

 private:
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

  btPersistentManifold* _manifold = nullptr;
  bool _ownsManifold = false;
  bool _swapped = false;  // the cylinder comes first in the pair
};

}  // namespace engine
