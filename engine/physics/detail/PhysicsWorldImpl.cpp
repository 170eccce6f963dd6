/*
 * Mirrors the scene's colliders and rigidbodies in a Bullet world, steps it and carries the
 * results back. Sync works in a fixed order: it settles which body owns which collider, rebuilds
 * bodies that went stale, then pushes transforms that moved. A solid collider under a body joins
 * that body's shape unless it is a mesh; triggers, meshes and colliders without a body get
 * collision objects of their own. Transform versions saved at each push and write-back tell a move
 * made by code from one made by the step. After a step, poses go back to the transforms and
 * touching trigger points become contact pairs.
 */
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CapsuleContactAlgorithm.h"
#include "engine/physics/detail/LatheHullShape.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/GameObject.h"

namespace engine {

using detail::BodyState;
using detail::BuildShape;
using detail::CapsuleContactAlgorithm;
using detail::ColliderState;
using detail::ContactPair;
using detail::FindCapsuleBoxContact;
using detail::FindCapsuleCylinderContact;
using detail::FindCapsuleLatheHullContact;
using detail::FindOwningBody;
using detail::LatheHullShape;
using detail::LayerMatrix;
using detail::ObjectTag;
using detail::PairFilter;
using detail::PhysicsAccess;
using detail::PhysicsLayerOf;
using detail::Placement;
using detail::TagOf;
using detail::ToBt;
using detail::ToGlm;
using detail::TouchTolerance;

namespace {

using A = PhysicsAccess;

// Friction 0.2 against 0.6 gives 0.4, and two equal surfaces keep their own value.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}

// A dead surface (0) against a fully bouncy one (1) still gives 0.5, where a product would give no
// bounce.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Scale is left out because a Bullet transform is rigid; it goes into the shapes instead.
btTransform BodyPose(const Transform& transform) { return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position())); }

// The centre is scaled first, then turned: with centre (0, 1, 0), scale 2, no rotation and
// position (5, 0, 0), the shape stands at (5, 2, 0).
btTransform ColliderPose(const Collider& collider) {
  const Transform& transform = collider.GetTransform();
  const glm::quat rotation = transform.Rotation();
  const glm::vec3 position = transform.Position() + rotation * (collider.Center() * transform.LossyScale());
  return btTransform(ToBt(rotation), ToBt(position));
}

// The collider's pose relative to its body's object. One on the object itself is only shifted
// by its centre; working that out through the inverse pose would turn it by rounding.
btTransform LocalPose(const Collider& collider, const Transform& bodyTransform, const btTransform& toBody) {
  if (&collider.GetTransform() == &bodyTransform) {
    return btTransform(btQuaternion::getIdentity(), ToBt(collider.Center() * bodyTransform.LossyScale()));
  }
  // `toBody` is the inverse of the body object's pose, so this turns the collider's world pose
  // into one in the body's frame.
  return toBody * ColliderPose(collider);
}

// Where the Bullet body stands: a plain body at its collider, a compound at its object's origin.
btTransform BulletPose(const BodyState& state, const Transform& transform) {
  // `plain` implies exactly one entry in `solids`, so front() is valid here; Unplace clears the
  // flag before it takes that entry out.
  return state.plain ? ColliderPose(*state.solids.front()) : BodyPose(transform);
}

// Wakes the dynamic bodies whose bounds meet a box: a body asleep on ground that moves or goes
// away would otherwise hang where it was.
class Waker final : public btBroadphaseAabbCallback {
 public:
  // upcast gives null for a collision object that is not a rigid body, so standalone colliders in
  // the box are passed over.
  bool process(const btBroadphaseProxy* proxy) override {
    auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (body && !body->isStaticOrKinematicObject()) body->activate(true);
    return true;
  }
};

// Keeps the order of the remaining values and does nothing when the value is absent.
template <class T>
void EraseValue(std::vector<T*>& values, T* value) {
  values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

}  // namespace

// Objects of the same body are refused first, so a body does not meet its own triggers or mesh
// followers. A body without solid colliders is refused even against triggers, though its followers
// still pair through their own tags. The matrix is read in one direction, row a and bit b, so the
// answer is independent of argument order only while the matrix is symmetric.
bool PairFilter::ShouldPair(const ObjectTag& a, const ObjectTag& b, const LayerMatrix& layers) {
  if (a.body && a.body == b.body) return false;
  if (!a.body && !b.body) return false;
  if (!a.solid || !b.solid) return false;
  // A trigger may pair with a kinematic body, but two solid objects need a dynamic one between
  // them: a kinematic body against static ground makes no pair.
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  // For layers 3 and 5 this takes row 3, shifts it right by 5 and keeps the lowest bit.
  return (layers[static_cast<size_t>(a.layer)] >> b.layer) & 1u;
}

// The tags are read at the moment Bullet asks, so Place and RebuildBody fill them in before they
// add an object. An object without a tag pairs with nothing.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  return a && b && ShouldPair(*a, *b, _layers);
}

// The search starts at the collider's own object. A Rigidbody that is not registered with this
// world is passed over and the walk goes on to the parents, which is how colliders find a new
// owner after RemoveBody.
Rigidbody* detail::FindOwningBody(const Collider& collider, const PhysicsWorld* world) {
  if (!world) return nullptr;
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
    Rigidbody* body = t->GetGameObject().GetComponent<Rigidbody>();
    if (body && A::World(*body) == world) return body;
  }
  return nullptr;
}

// The fallback to 0 keeps the matrix index in ShouldPair and the shift in LayerInMask within
// range.
int detail::PhysicsLayerOf(const GameObject& object) {
  const int layer = object.Layer();
  return IsPhysicsLayer(layer) ? layer : 0;
}

// The filter holds a reference to `layers`, so later changes to the matrix are seen by new pair
// tests; pairs that already exist need RefilterAll.
PhysicsWorld::Impl::Impl(PhysicsWorld& ownerWorld, Scene& ownerScene) : owner(ownerWorld), scene(ownerScene) {
  layers.fill(AllLayers);
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Static colliders only move when code moves them, and then they are refreshed one by one.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // New pairs are looked for once per step over the whole tree, not again for each box as it moves.
  broadphase.m_deferedcollide = true;
  CapsuleContactAlgorithm::Register(dispatcher, CYLINDER_SHAPE_PROXYTYPE, &FindCapsuleCylinderContact);
  CapsuleContactAlgorithm::Register(dispatcher, CUSTOM_CONVEX_SHAPE_TYPE, &FindCapsuleLatheHullContact);
  CapsuleContactAlgorithm::Register(dispatcher, BOX_SHAPE_PROXYTYPE, &FindCapsuleBoxContact);
  // Bullet multiplies the two surfaces' values by default, so two default materials would grip
  // less than either; the game's materials are authored as averages. These are Bullet globals.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

// The Bullet objects are owned by the states of colliders and bodies, so they have to leave the
// world before it is destroyed. Bodies go first and release their solids and followers; the second
// loop then takes out what stood alone. The copy is needed because RemoveBody erases from
// `bodies`.
PhysicsWorld::Impl::~Impl() {
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies)) RemoveBody(*body);
  for (Collider* collider : colliders) {
    Unplace(*collider);
    A::SetWorld(*collider, nullptr);
  }
}

// Placement comes first because it changes the bodies' `solids` and marks them dirty. Rebuilding
// comes next, so that PushBody finds compound children that match `solids` index by index.
void PhysicsWorld::Impl::Sync(bool stepFollows) {
  if (hierarchyVersion != scene.HierarchyVersion()) {
    hierarchyVersion = scene.HierarchyVersion();
    placementDirty = true;
  }
  if (placementDirty) PlaceColliders();
  for (Rigidbody* body : bodies) {
    const BodyState& state = A::State(*body);
    // The tag remembers the kind at the last rebuild: a body tagged dynamic that is now kinematic
    // makes both sides true, and the reverse makes both false.
    const bool kindChanged = state.tag.dynamic == body->IsKinematic();
    if (state.dirty || kindChanged) RebuildBody(*body);
  }
  for (Rigidbody* body : bodies) PushBody(*body, stepFollows);
  for (Collider* collider : colliders) {
    if (A::State(*collider).placement == Placement::Standalone) PushStandalone(*collider, stepFollows);
  }
}

// Transforms already hold the step's result by the time contacts are delivered.
void PhysicsWorld::Impl::StepAndReport(float deltaTime) {
  Sync(true);
  // Zero substeps switches Bullet to a variable step: it advances once by exactly `deltaTime`,
  // with no time carried over to the next call.
  world.stepSimulation(deltaTime, 0, deltaTime);
  aabbsStale = true;
  WriteBack();
  CollectContacts();
  contacts.Deliver();
}

void PhysicsWorld::Impl::PlaceColliders() {
  placementDirty = false;
  for (Collider* collider : colliders) {
    Rigidbody* body = FindOwningBody(*collider, &owner);
    ColliderState& state = A::State(*collider);
    // A collider with the same owner stays as it is. That includes an Unusable one, so a change
    // elsewhere in the hierarchy does not build its shape and log its error again.
    if (state.placement != Placement::None && state.body == body) continue;
    Unplace(*collider);
    Place(*collider, body);
  }
}

// Replacing the shape frees the old one, so nothing in the world may still use it: Place works on
// a collider that was taken out, and RebuildBody takes the body out and empties its compound
// first. The scale is recorded even when building fails, which prevents a retry until something
// changes.
void PhysicsWorld::Impl::EnsureShape(Collider& collider) {
  ColliderState& state = A::State(collider);
  const glm::vec3 scale = collider.GetTransform().LossyScale();
  if (!state.shapeDirty && state.shapeScale == scale) return;
  state.shape = BuildShape(collider.Shape(), scale, state.meshCache, collider.GetGameObject().Name());
  // Resolve reads this pointer to get from a hit shape back to its collider.
  if (state.shape) state.shape->setUserPointer(&collider);
  state.shapeScale = scale;
  state.shapeDirty = false;
}

// Expects a collider that is not placed. A solid part is just listed with its body here; the next
// RebuildBody puts its shape to use. A standalone object enters the world at once.
void PhysicsWorld::Impl::Place(Collider& collider, Rigidbody* body) {
  ColliderState& state = A::State(collider);
  EnsureShape(collider);
  state.body = body;
  state.version = collider.GetTransform().Version();
  if (!state.shape) {
    state.placement = Placement::Unusable;
    return;
  }
  const bool trigger = collider.IsTrigger();
  // Contact response is switched off for a whole collision object, so a trigger cannot be a part
  // of a solid body. Bullet's triangle meshes are not made for dynamic bodies, so a mesh follows
  // as a kinematic object.
  if (body && !trigger && collider.Shape().kind != ColliderShape::Kind::Mesh) {
    BodyState& owner = A::State(*body);
    owner.solids.push_back(&collider);
    owner.dirty = true;
    state.placement = Placement::Compound;
    return;
  }
  if (!state.object) state.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *state.object;
  // `dynamic` stays false even when the followed body is dynamic, so ShouldPair lets a solid
  // follower meet another solid object only if that one is dynamic.
  state.tag = {.collider = &collider,
               .body = body,
               .layer = PhysicsLayerOf(collider.GetGameObject()),
               .isBody = false,
               .trigger = trigger,
               .dynamic = false,
               .solid = true};
  object.setUserPointer(&state.tag);
  object.setCollisionShape(state.shape.get());
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  // A trigger must keep testing against sleeping bodies, or a fighter standing still in it would
  // never be seen entering. A static collider sleeps, as Bullet's own static bodies do: the step
  // then leaves its box alone (PushStandalone refreshes it when code moves it) and bodies asleep
  // on it stop testing against it.
  object.forceActivationState(trigger || body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object.setFriction(collider.Material().friction);
  object.setRestitution(collider.Material().bounciness);
  object.setWorldTransform(ColliderPose(collider));
  world.addCollisionObject(&object);
  WakeBodiesTouching(object);
  if (body) A::State(*body).followers.push_back(&collider);
  state.placement = Placement::Standalone;
}

// The shape and the collision object stay in the state for the next Place. On a collider that is
// not placed this merely clears fields.
void PhysicsWorld::Impl::Unplace(Collider& collider) {
  ColliderState& state = A::State(collider);
  if (state.placement == Placement::Standalone) {
    WakeBodiesTouching(*state.object);
    world.removeCollisionObject(state.object.get());
    if (state.body) EraseValue(A::State(*state.body).followers, &collider);
  } else if (state.placement == Placement::Compound) {
    BodyState& owner = A::State(*state.body);
    if (owner.plain) {
      // The body is this collider's shape, which may be rebuilt before the body is: out of the
      // world until then.
      if (owner.inWorld) world.removeRigidBody(&owner.body);
      owner.inWorld = false;
      // The empty shape keeps the body from pointing at a shape that EnsureShape may free.
      owner.body.setCollisionShape(&owner.emptyShape);
      owner.plain = false;
    } else {
      // Bullet fills the gap with the last child, so the children may no longer follow the order
      // of `solids`; the dirty flag set below has them added afresh. A collider placed since the
      // last rebuild is not a child yet, and nothing is removed.
      owner.compound.removeChildShape(state.shape.get());
    }
    EraseValue(owner.solids, &collider);
    owner.dirty = true;
  }
  state.placement = Placement::None;
  state.body = nullptr;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& body) {
  BodyState& state = A::State(body);
  // With the body out and `inWorld` cleared, Unplace does not remove a plain body a second time.
  if (state.inWorld) world.removeRigidBody(&state.body);
  state.inWorld = false;
  state.dirty = true;
  // Unplace erases from these lists, so both loops run over copies.
  for (Collider* collider : std::vector<Collider*>(state.solids)) Unplace(*collider);
  for (Collider* collider : std::vector<Collider*>(state.followers)) Unplace(*collider);
  EraseValue(bodies, &body);
  A::SetWorld(body, nullptr);
  // The released colliders now look for a body further up or become standalone at the next Sync.
  placementDirty = true;
}

// Nothing is added back here. The next Sync rebuilds the dirty bodies, which removes and re-adds
// them, and places the colliders that were taken out.
void PhysicsWorld::Impl::RefilterAll() {
  for (Rigidbody* body : bodies) A::State(*body).dirty = true;
  for (Collider* collider : colliders) {
    if (A::State(*collider).placement == Placement::Standalone) Unplace(*collider);
  }
  placementDirty = true;
}

// The body leaves the world and its compound is emptied before any child shape is rebuilt, as
// EnsureShape may free shapes the old compound points to. Shape, tag and pose are all set before
// the body goes back in.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& body) {
  BodyState& state = A::State(body);
  if (state.inWorld) world.removeRigidBody(&state.body);
  while (state.compound.getNumChildShapes() > 0) {
    state.compound.removeChildShapeByIndex(state.compound.getNumChildShapes() - 1);
  }
  const Transform& transform = body.GetTransform();
  const btTransform toBody = BodyPose(transform).inverse();
  // A single solid collider on a child object still gets a compound, because it can move relative
  // to the body.
  state.plain = state.solids.size() == 1 && &state.solids.front()->GetTransform() == &transform;
  for (Collider* collider : state.solids) {
    EnsureShape(*collider);
    ColliderState& child = A::State(*collider);
    child.local = state.plain ? btTransform::getIdentity() : LocalPose(*collider, transform, toBody);
    child.version = collider->GetTransform().Version();
    if (!state.plain) state.compound.addChildShape(child.local, child.shape.get());
  }
  const bool hasVolume = !state.solids.empty();
  if (state.plain) {
    state.offset = state.solids.front()->Center() * transform.LossyScale();
    state.body.setCollisionShape(A::State(*state.solids.front()).shape.get());
  } else {
    state.body.setCollisionShape(hasVolume ? static_cast<btCollisionShape*>(&state.compound) : &state.emptyShape);
  }
  state.tag = {.collider = nullptr,
               .body = &body,
               .layer = PhysicsLayerOf(body.GetGameObject()),
               .isBody = true,
               .trigger = false,
               .dynamic = !body.IsKinematic(),
               .solid = hasVolume};
  state.body.setUserPointer(&state.tag);
  // A Bullet body has one friction and one restitution, so the first solid collider's material
  // speaks for the whole compound.
  const PhysicsMaterial material = hasVolume ? state.solids.front()->Material() : PhysicsMaterial{};
  state.body.setFriction(material.friction);
  state.body.setRestitution(material.bounciness);
  // Comes before addRigidBody, because Bullet sorts a body as static, kinematic or dynamic when it
  // is added.
  A::ApplyDef(body);
  const btTransform pose = BulletPose(state, transform);
  state.body.setWorldTransform(pose);
  state.body.setInterpolationWorldTransform(pose);
  world.addRigidBody(&state.body);
  state.inWorld = true;
  state.dirty = false;
  state.teleport = false;
  state.version = transform.Version();
}

// The body's own pose goes in before its children's, whose local poses are measured from it. After
// a rebuild the saved versions are current, so the later steps find nothing to do.
void PhysicsWorld::Impl::PushBody(Rigidbody& body, bool stepFollows) {
  BodyState& state = A::State(body);
  const Transform& transform = body.GetTransform();
  bool moved = false;
  if (PhysicsLayerOf(body.GetGameObject()) != state.tag.layer) {
    RebuildBody(body);  // re-adding makes the broadphase ask the filter again
    moved = true;
  }
  if (transform.Version() != state.version) {
    const btTransform pose = BulletPose(state, transform);
    state.body.setWorldTransform(pose);
    // Bullet takes a kinematic body's speed from the gap between its interpolation pose and its
    // world pose: 0.1 m in a 0.02 s step is 5 m/s, which it passes on to what it touches. Closing
    // the gap makes the move a teleport.
    if (!body.IsKinematic() || state.teleport) state.body.setInterpolationWorldTransform(pose);
    if (!body.IsKinematic()) state.body.activate(true);
    state.teleport = false;
    state.version = transform.Version();
    moved = true;
  }
  for (size_t i = 0; i < state.solids.size(); ++i) {
    Collider& collider = *state.solids[i];
    ColliderState& child = A::State(collider);
    if (collider.GetTransform().Version() == child.version) continue;
    // Scale is built into the shapes, so a new one needs a rebuild. That also refreshes the other
    // children and the body's box, hence the return.
    if (collider.GetTransform().LossyScale() != child.shapeScale) {
      RebuildBody(body);
      return;
    }
    child.version = collider.GetTransform().Version();
    if (&collider.GetTransform() == &transform) continue;  // it moves with the body, never relative to it
    child.local = state.body.getWorldTransform().inverse() * ColliderPose(collider);
    // Index `i` fits because RebuildBody adds children in the order of `solids`. A plain body
    // never gets here, since its one collider shares the body's transform.
    state.compound.updateChildTransform(static_cast<int>(i), child.local, true);
    moved = true;
  }
  // The step refreshes the boxes of everything awake itself.
  if (moved && !(stepFollows && state.body.isActive())) world.updateSingleAabb(&state.body);
}

void PhysicsWorld::Impl::PushStandalone(Collider& collider, bool stepFollows) {
  ColliderState& state = A::State(collider);
  const Transform& transform = collider.GetTransform();
  const bool moved = transform.Version() != state.version;
  const bool rescaled = moved && transform.LossyScale() != state.shapeScale;
  // The shape has to be rebuilt for a new scale, and the filter asked again for a new layer.
  // Unplace clears `state.body`, so it is saved first.
  if (rescaled || PhysicsLayerOf(collider.GetGameObject()) != state.tag.layer) {
    Rigidbody* body = state.body;
    Unplace(collider);
    Place(collider, body);
    return;
  }
  if (!moved) return;
  // Waking happens on both sides of the move: a platform going from height 0 to 3 wakes what
  // rested on it at 0 and what it reaches at 3.
  WakeBodiesTouching(*state.object);
  state.object->setWorldTransform(ColliderPose(collider));
  state.version = transform.Version();
  if (!(stepFollows && state.object->isActive())) world.updateSingleAabb(state.object.get());
  WakeBodiesTouching(*state.object);
}

void PhysicsWorld::Impl::WakeBodiesTouching(const btCollisionObject& object) {
  if (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return;  // triggers hold nothing up
  btVector3 min, max;
  // The box comes from the object's current pose and shape, not from the broadphase, so it is
  // right just after a move. It is a bounding box and may also wake bodies that are near without
  // touching.
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  Waker waker;
  broadphase.aabbTest(min, max, waker);
}

void PhysicsWorld::Impl::WriteBack() {
  for (Rigidbody* body : bodies) {
    BodyState& state = A::State(*body);
    // A body that fell asleep in this step still moved in it.
    const bool awake = state.body.isActive();
    // For a body that is awake, then asleep for two steps, the first two results are written and
    // the third is skipped.
    const bool wasAwake = std::exchange(state.awake, awake);
    if (!state.inWorld || body->IsKinematic() || (!awake && !wasAwake)) continue;
    const btTransform& pose = state.body.getWorldTransform();
    const glm::quat rotation = ToGlm(pose.getRotation());
    glm::vec3 position = ToGlm(pose.getOrigin());
    // Undoes the centre shift of ColliderPose. With offset (0, 1, 0) and the Bullet body at (2, 5,
    // 0), the object goes to (2, 4, 0) unrotated, or to (3, 5, 0) after a quarter turn about z.
    if (state.plain) position -= rotation * state.offset;
    Transform& transform = body->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    // Without this the next PushBody would take the step's own result for a move by code and wake
    // the body. Followers are not marked, so PushStandalone carries them along.
    state.version = transform.Version();
    // Solid children moved with the body, not relative to it.
    for (Collider* collider : state.solids) A::State(*collider).version = collider->GetTransform().Version();
  }
}

// A standalone object names its collider in its tag. For a body the hit shape's pointer is tried
// first, then the single collider of a plain body, then the compound child. The result is null
// when the index names no child, so callers have to check it.
Collider* PhysicsWorld::Impl::Resolve(const ObjectTag& tag, const btCollisionShape* hitShape, int childIndex) const {
  if (!tag.isBody) return tag.collider;
  if (hitShape && hitShape->getUserPointer()) return static_cast<Collider*>(hitShape->getUserPointer());
  const BodyState& body = A::State(*tag.body);
  if (body.plain) return body.solids.front();
  const btCompoundShape& compound = body.compound;
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound.getChildShape(childIndex)->getUserPointer());
}

bool PhysicsWorld::Impl::LayerInMask(const Collider& collider, uint32_t mask) const {
  // Layer 3 is in mask 8, since 8 shifted right by 3 is 1.
  return (mask >> PhysicsLayerOf(collider.GetGameObject())) & 1u;
}

void PhysicsWorld::Impl::CollectContacts() {
  found.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const ObjectTag* a = TagOf(manifold->getBody0());
    const ObjectTag* b = TagOf(manifold->getBody1());
    // Manifolds between two solid objects are left out; at least one side must be a trigger.
    if (!a || !b || (!a->trigger && !b->trigger)) continue;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      // Distance is negative when shapes overlap. A gap of 0.00005 counts as touch, one of 0.01
      // does not.
      if (point.getDistance() > TouchTolerance) continue;
      Collider* first = Resolve(*a, nullptr, point.m_index0);
      Collider* second = Resolve(*b, nullptr, point.m_index1);
      // Several touching points of the same two colliders add the same pair several times.
      if (first && second && first != second) found.push_back(ContactPair::Of(*first, *second));
    }
  }
  contacts.Update(found);
}

}  // namespace engine
