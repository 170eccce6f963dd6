#pragma once
// A body that physics moves: dynamic (gravity, forces, contacts move it and it writes its
// transform after every step) or kinematic (it follows its transform, which code moves, and pushes
// dynamic bodies out of the way). Its volume is made of the solid colliders on its object and on
// children that have no Rigidbody of their own; its origin is its object's origin.
// Units: metres, seconds, kilograms, radians.

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
class PhysicsAccess;
}  // namespace detail

enum class ForceMode {
  Force,          // newtons, over the next step; scaled by 1 / mass
  Acceleration,   // metres per second squared, over the next step; ignores mass
  Impulse,        // newton seconds, at once; scaled by 1 / mass
  VelocityChange  // metres per second, at once; ignores mass
};

struct BodyDef {
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;                               // per second: each step keeps 1 / (1 + drag * step) of the velocity
  float angularDrag = 0.05f;                       // the same for spin
  glm::bvec3 freezeRotation{false, false, false};  // about the world axes; fighters freeze x and z
};

class Rigidbody final : public Component {
 public:
  explicit Rigidbody(const BodyDef& def = {});
  ~Rigidbody() override;

  const BodyDef& Def() const { return _def; }
  float Mass() const { return _def.mass; }
  void SetMass(float mass);
  bool IsKinematic() const { return _def.isKinematic; }
  // Switching to kinematic stops the body; switching back lets physics move it from where it is.
  void SetIsKinematic(bool isKinematic);
  bool UseGravity() const { return _def.useGravity; }
  void SetUseGravity(bool useGravity);
  float Drag() const { return _def.drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _def.angularDrag; }
  void SetAngularDrag(float angularDrag);
  glm::bvec3 FreezeRotation() const { return _def.freezeRotation; }
  void SetFreezeRotation(glm::bvec3 freeze);

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(const glm::vec3& angularVelocity);
  // Kinematic bodies ignore forces.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

  // Moves the transform to the pose; a kinematic body travels there over the next step (pushing
  // what is in the way), a dynamic one is placed there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  // Teleports: also a kinematic body arrives without gaining speed.
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class detail::PhysicsAccess;

  void ApplyDef();
  void CheckMass() const;

  BodyDef _def;
  PhysicsWorld* _world = nullptr;  // set while registered
  std::unique_ptr<detail::BodyState> _state;
};

}  // namespace engine
