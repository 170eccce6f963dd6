/*
 * Runs a scene's physics on Bullet and answers overlap, touch and ray queries. Registering or
 * changing a collider or body only records it and marks placement as dirty; the work of placing is
 * left to a later sync or step. Queries bring the needed state up to date, refresh stale bounding
 * boxes, then hand Bullet a callback. The callbacks turn Bullet objects back into colliders
 * through their ObjectTag and Resolve, filtering first by whole object and then by the collider
 * actually hit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::ColliderState;
using detail::FindOwningBody;
using detail::NeverSynced;
using detail::ObjectTag;
using detail::PairFilter;
using detail::PhysicsAccess;
using detail::Placement;
using detail::TagOf;
using detail::ToBt;
using detail::ToGlm;
using detail::TouchTolerance;

namespace {

using A = PhysicsAccess;

// Collects the colliders a probe sphere really touches.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const PhysicsWorld::Impl& world, const btCollisionObject& probe, uint32_t mask, QueryTriggers triggers)
      : _world(world), _probe(probe), _mask(mask), _triggers(triggers) {}

  // Rejects whole objects before any exact test. The layer mask has to wait for addSingleResult,
  // where the hit collider is known.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectTag* tag = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!tag || !tag->solid) return false;
    return !(tag->trigger && _triggers == QueryTriggers::Ignore);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*part0*/, int index0,
                           const btCollisionObjectWrapper* wrap1, int /*part1*/, int index1) override {
    // Bullet can also report points where the shapes are still apart; a positive distance is a
    // gap, not an overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order, so the probe is recognised by its address, and the
    // index is taken from the other side.
    const bool firstIsProbe = wrap0->getCollisionObject() == &_probe;
    const btCollisionObjectWrapper* hit = firstIsProbe ? wrap1 : wrap0;
    const ObjectTag* tag = TagOf(hit->getCollisionObject());
    if (!tag) return 0;
    Collider* collider = _world.Resolve(*tag, hit->getCollisionShape(), firstIsProbe ? index1 : index0);
    if (!collider || !_world.LayerInMask(*collider, _mask)) return 0;
    if (collider->IsTrigger() && _triggers == QueryTriggers::Ignore) return 0;
    // One pair can yield several contact points, so a collider already in the list is not added
    // again.
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const PhysicsWorld::Impl& _world;
  const btCollisionObject& _probe;
  uint32_t _mask;
  QueryTriggers _triggers;
};

// Collects what a collider of the world touches, under the rules that decide which pairs meet.
class TouchCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  TouchCallback(const PhysicsWorld::Impl& world, const Collider& collider, const ObjectTag& tag)
      : _world(world), _collider(collider), _tag(tag) {}

  // Applies the pair rules with the current layer table, so the answer follows layer settings and
  // not a caller's mask.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectTag* other = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && PairFilter::ShouldPair(_tag, *other, _world.layers);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*part0*/, int index0,
                           const btCollisionObjectWrapper* wrap1, int /*part1*/, int index1) override {
    // Unlike the sphere overlap, this also accepts shapes separated by a gap of up to
    // TouchTolerance.
    if (point.getDistance() > TouchTolerance) return 0;
    // Compares tag addresses, so the tag given to the constructor must be the very one attached to
    // the tested object, not a copy.
    const bool firstIsSelf = TagOf(wrap0->getCollisionObject()) == &_tag;
    const btCollisionObjectWrapper* hit = firstIsSelf ? wrap1 : wrap0;
    const ObjectTag* tag = TagOf(hit->getCollisionObject());
    Collider* collider = tag ? _world.Resolve(*tag, hit->getCollisionShape(), firstIsSelf ? index1 : index0) : nullptr;
    if (!collider || collider == &_collider) return 0;
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const PhysicsWorld::Impl& _world;
  const Collider& _collider;
  const ObjectTag& _tag;
};

// Keeps the nearest hit that passes the layer and trigger rules.
class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(const PhysicsWorld::Impl& world, uint32_t mask, QueryTriggers triggers)
      : _world(world), _mask(mask), _triggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectTag* tag = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!tag || !tag->solid) return false;
    return !(tag->trigger && _triggers == QueryTriggers::Ignore);
  }

  // A rejected hit returns the closest fraction unchanged, so colliders behind it can still be
  // found. An accepted one lowers the fraction, which limits the rest of the search to nearer
  // hits.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const ObjectTag* tag = TagOf(result.m_collisionObject);
    if (!tag) return m_closestHitFraction;
    // A compound reports the child it hit as the "triangle index".
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* found = _world.Resolve(*tag, nullptr, child);
    if (!found || !_world.LayerInMask(*found, _mask)) return m_closestHitFraction;
    if (found->IsTrigger() && _triggers == QueryTriggers::Ignore) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = found;
    // Bullet says whether the normal is already in world space; if not, the object's rotation is
    // applied.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  const PhysicsWorld::Impl& _world;
  uint32_t _mask;
  QueryTriggers _triggers;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene), _impl(std::make_unique<Impl>(*this, scene)) {}

// Defaulted here because destroying the unique_ptr needs the complete Impl type, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(_impl->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  // Bullet hands the new gravity only to awake bodies (and not to those that opted out).
  for (Rigidbody* body : _impl->bodies) A::State(*body).body.activate(true);
  _impl->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (!IsPhysicsLayer(layerA) || !IsPhysicsLayer(layerB)) {
    Log::Error("SetLayerCollision: layers are 0.." + std::to_string(PhysicsLayerCount - 1) + ", got " + std::to_string(layerA) +
               " and " + std::to_string(layerB));
    return;
  }
  if (LayersCollide(layerA, layerB) == collide) return;
  auto set = [&](int row, int column) {
    // Each row is a 32-bit mask of the layers it collides with. Both rows are written to keep the
    // table symmetric: turning off 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
    uint32_t& bits = _impl->layers[static_cast<size_t>(row)];
    bits = collide ? bits | (1u << column) : bits & ~(1u << column);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  // Must follow both writes, so that refiltering sees the finished table.
  _impl->RefilterAll();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (!IsPhysicsLayer(layerA) || !IsPhysicsLayer(layerB)) return false;
  return (_impl->layers[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  Impl& impl = *_impl;
  impl.Sync();
  // Reads and clears the flag in one go, so several queries in a row pay for one refresh of the
  // boxes.
  if (std::exchange(impl.aabbsStale, false)) impl.world.updateAabbs();
  // A zero or negative radius becomes a tiny sphere, which makes the query act almost like a point
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback callback(impl, probe, layerMask, triggers);
  impl.world.contactTest(&probe, callback);
  // The list is a member of the callback, so without the move it would be copied.
  return std::move(callback.found);
}

std::vector<Collider*> PhysicsWorld::Touching(Collider& collider) {
  if (A::World(collider) != this) return {};
  Impl& impl = *_impl;
  // No full sync: asked at every swing of every fighter, it would push every body each time.
  ColliderState& state = A::State(collider);
  // With no full sync, a collider just switched on or edited may still be unplaced; it is placed
  // alone here so that there is an object to test.
  if (state.placement == Placement::None) impl.Place(collider, FindOwningBody(collider, this));
  // A collider merged into a body's compound has no collision object of its own to test.
  if (state.placement != Placement::Standalone) return {};
  if (std::exchange(impl.aabbsStale, false)) impl.world.updateAabbs();
  TouchCallback callback(impl, collider, state.tag);
  impl.world.contactTest(state.object.get(), callback);
  return std::move(callback.found);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask, QueryTriggers triggers) {
  const float length = glm::length(direction);
  // Guards the division by length below; hit stays untouched whenever the function returns false.
  if (length < 1e-6f || maxDistance <= 0) return false;
  Impl& impl = *_impl;
  impl.Sync();
  if (std::exchange(impl.aabbsStale, false)) impl.world.updateAabbs();
  // The direction need not be normalised, as maxDistance is in world units. From (0, 10, 0) along
  // (0, -2, 0) with maxDistance 20 the ray ends at (0, -10, 0); ground at y = 0 gives fraction
  // 0.5, so distance 10.
  const glm::vec3 end = origin + direction / length * maxDistance;
  RayCallback callback(impl, layerMask, triggers);
  impl.world.rayTest(ToBt(origin), ToBt(end), callback);
  if (!callback.collider) return false;
  hit.collider = callback.collider;
  hit.distance = callback.m_closestHitFraction * maxDistance;
  hit.point = origin + direction / length * hit.distance;
  hit.normal = glm::normalize(ToGlm(callback.normal));
  return true;
}

void PhysicsWorld::FixedStep(float deltaTime) { _impl->StepAndReport(deltaTime); }

void PhysicsWorld::Register(Collider& collider) {
  A::SetWorld(collider, this);
  _impl->colliders.push_back(&collider);
  _impl->placementDirty = true;
}

// The collider is fully out of the world before any exit event is delivered, so a handler that
// disables it again finds no world and does not unregister it twice. Its contacts are ended even
// without notify; only the delivery is skipped.
void PhysicsWorld::Unregister(Collider& collider, bool notify) {
  Impl& impl = *_impl;
  impl.Unplace(collider);
  impl.colliders.erase(std::remove(impl.colliders.begin(), impl.colliders.end(), &collider), impl.colliders.end());
  A::State(collider).version = NeverSynced;
  A::SetWorld(collider, nullptr);
  impl.contacts.End(collider, notify);
  if (notify) impl.contacts.Deliver();
}

// Unplaces at once but leaves rebuilding to the next placement, so several edits in a row share
// one rebuild. EditShape relies on this happening before it hands out the shape.
void PhysicsWorld::ColliderChanged(Collider& collider) {
  _impl->Unplace(collider);
  A::State(collider).shapeDirty = true;
  _impl->placementDirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
  A::SetWorld(body, this);
  A::State(body).dirty = true;
  _impl->bodies.push_back(&body);
  // A new body may become the owner of colliders already registered, so placement has to be worked
  // out again.
  _impl->placementDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) { _impl->RemoveBody(body); }

}  // namespace engine
