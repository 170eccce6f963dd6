#pragma once
// What the physics world keeps for each collider and body: the Bullet objects behind them and
// what was last synced. Private to engine/physics.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "engine/geometry/MeshData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

inline constexpr uint64_t NeverSynced = std::numeric_limits<uint64_t>::max();

// Hung on every Bullet collision object as its user pointer: who it is, for the pair filter, the
// contact report and the queries.
struct ObjectTag {
  Collider* collider = nullptr;  // the collider a standalone object carries (none on a body)
  Rigidbody* body = nullptr;     // the body it is, or the body a standalone collider follows
  int layer = 0;
  bool isBody = false;  // a rigid body whose shape holds its solid colliders
  bool trigger = false;
  bool dynamic = false;  // a dynamic rigid body
  bool solid = true;     // false for a body that has no solid collider (nothing to touch)
};

inline const ObjectTag* TagOf(const btCollisionObject* object) {
  return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

// A triangle mesh's unscaled search tree, built once per mesh and viewed at any scale.
struct MeshShapeCache {
  std::shared_ptr<const MeshData> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

enum class Placement {
  None,        // not in the Bullet world (yet)
  Standalone,  // its own collision object: static, trigger, or a mesh following a body
  Compound,    // part of its body's volume: the body's own shape, or a child of its compound
  Unusable     // its shape could not be built; waits for a change
};

struct ColliderState {
  MeshShapeCache meshCache;                 // before `shape`, which may view it
  std::unique_ptr<btCollisionShape> shape;  // world units; user pointer: the collider
  glm::vec3 shapeScale{0.0f};               // the world scale `shape` was built for
  bool shapeDirty = true;
  std::unique_ptr<btCollisionObject> object;  // while standalone
  ObjectTag tag;
  Placement placement = Placement::None;
  Rigidbody* body = nullptr;                       // the body it was placed with
  btTransform local = btTransform::getIdentity();  // on a body: pose relative to the Bullet body
  uint64_t version = NeverSynced;                  // transform version last pushed
};

struct BodyState {
  BodyState() : body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &emptyShape)) {}

  btEmptyShape emptyShape;          // the shape of a body without solid colliders
  btCompoundShape compound{false};  // children in the order of `solids`
  btRigidBody body;
  // A body whose one solid collider sits on its own object is that collider's shape, centred on
  // it (its centre of mass), with no compound around it; `offset` is that centre relative to the
  // object. Every other body is its compound at the object's origin.
  bool plain = false;
  glm::vec3 offset{0.0f};
  std::vector<Collider*> solids;
  std::vector<Collider*> followers;  // standalone colliders placed with this body
  ObjectTag tag;
  bool dirty = true;  // the compound, flags or mass need rebuilding before the next use
  bool inWorld = false;
  bool teleport = false;  // the next push places a kinematic body without giving it speed
  bool awake = true;      // active at the last write-back
  uint64_t version = NeverSynced;
};

// Opens colliders and bodies to the physics world's internals.
class PhysicsAccess {
 public:
  static ColliderState& State(const Collider& collider) { return *collider._state; }
  static BodyState& State(const Rigidbody& body) { return *body._state; }
  static PhysicsWorld* World(const Collider& collider) { return collider._world; }
  static PhysicsWorld* World(const Rigidbody& body) { return body._world; }
  static void SetWorld(Collider& collider, PhysicsWorld* world) { collider._world = world; }
  static void SetWorld(Rigidbody& body, PhysicsWorld* world) { body._world = world; }
  static void ApplyDef(Rigidbody& body) { body.ApplyDef(); }
};

// The nearest Rigidbody registered with `world` on the collider's object or above it.
Rigidbody* FindOwningBody(const Collider& collider, const PhysicsWorld* world);

// The collider's object layer, 0 when it is out of range.
int PhysicsLayerOf(const GameObject& object);

}  // namespace engine::detail
