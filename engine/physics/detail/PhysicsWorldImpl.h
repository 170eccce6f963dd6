#pragma once
// The Bullet world behind a PhysicsWorld and the bookkeeping that keeps it in step with the scene.

#include <array>
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine {

using LayerMatrix = std::array<uint32_t, PhysicsLayerCount>;

// A contact point counts as real touch up to this gap (metres); Bullet also keeps points of
// shapes that are merely close.
inline constexpr btScalar TouchTolerance = 1e-4f;

// Decides which collision objects may pair at all: the layer matrix, never two colliders of one
// body, never two colliders without a body, and solid pairs only when something can move.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : _layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  static bool ShouldPair(const ObjectTag& a, const ObjectTag& b, const LayerMatrix& layers);

 private:
  const LayerMatrix& _layers;
};

struct PhysicsWorld::Impl {
  Impl(PhysicsWorld& owner, Scene& scene);
  ~Impl();

  // Brings Bullet up to date with the scene: where colliders belong, rebuilt bodies, moved
  // transforms. Runs before every step and every query; before a step (`stepFollows`) it leaves
  // the boxes of awake objects to the step, which refreshes them anyway.
  void Sync(bool stepFollows = false);
  void StepAndReport(float deltaTime);

  void Place(Collider& collider, Rigidbody* body);
  void Unplace(Collider& collider);
  void RemoveBody(Rigidbody& body);
  // Re-adds every object so the broadphase asks the pair filter again (after a layer change).
  void RefilterAll();
  // The collider behind a tag, for a contact point or query hit on child `childIndex` (bodies) or
  // with the hit shape's user pointer.
  Collider* Resolve(const ObjectTag& tag, const btCollisionShape* hitShape, int childIndex) const;
  bool LayerInMask(const Collider& collider, uint32_t mask) const;

  PhysicsWorld& owner;
  Scene& scene;
  LayerMatrix layers;
  PairFilter filter{layers};
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<Collider*> colliders;  // registered, in registration order
  std::vector<Rigidbody*> bodies;
  ContactTracker contacts;
  std::vector<ContactPair> found;
  bool placementDirty = false;
  bool aabbsStale = false;  // bodies moved by a step since the broadphase last saw them
  uint64_t hierarchyVersion = 0;

 private:
  void PlaceColliders();
  void RebuildBody(Rigidbody& body);
  void EnsureShape(Collider& collider);
  void PushBody(Rigidbody& body, bool stepFollows);
  void PushStandalone(Collider& collider, bool stepFollows);
  void WriteBack();
  void WakeBodiesTouching(const btCollisionObject& object);
  void CollectContacts();
};

}  // namespace engine
