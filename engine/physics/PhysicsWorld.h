#pragma once
// The physics of one scene, on Bullet: bodies and colliders register themselves with it, it steps
// at the fixed step, keeps transforms and bodies in sync both ways, and reports trigger contacts.
// Get it with `scene.System<PhysicsWorld>()`; the scene owns it.
//
// Layers are the objects' Layer() (0..31); a pair of layers collides unless SetLayerCollision
// turned it off. Two colliders without a body never meet, nor do two colliders of one body.
// A body's solid colliders count as being on the layer of the body's object.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

namespace engine {

class Collider;
class Rigidbody;

inline constexpr int PhysicsLayerCount = 32;
inline constexpr bool IsPhysicsLayer(int layer) { return layer >= 0 && layer < PhysicsLayerCount; }
inline constexpr uint32_t AllLayers = 0xffffffffu;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class PhysicsWorld final : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  glm::vec3 Gravity() const;
  void SetGravity(const glm::vec3& gravity);

  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // Colliders whose volume really overlaps the sphere (not just its bounding box), each once,
  // whose object's layer is in `layerMask`. Sees changes made since the last step.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = AllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include);
  // The colliders that `collider` touches and would meet in a step (the layers, never its own
  // body's, a static one only with something that moves), each once: what a trigger switched on
  // now holds already. The others stand as the last step left them; a collider switched on since
  // is placed where it is now. Empty for a collider that is not in this world or is part of a
  // body's solid volume.
  std::vector<Collider*> Touching(Collider& collider);
  // The nearest collider along the ray within maxDistance; false when there is none.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
               uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);

  // One step: pushes moved transforms into the bodies, simulates, writes dynamic bodies back to
  // their transforms, then delivers trigger enters and exits.
  void FixedStep(float deltaTime) override;

  struct Impl;

 private:
  friend class Collider;
  friend class Rigidbody;

  void Register(Collider& collider);
  // Takes the collider out; `notify` sends the exits of its open contacts (not when it is deleted).
  void Unregister(Collider& collider, bool notify);
  void ColliderChanged(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  Scene& _scene;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
