/*
 * Keeps a Bullet rigid body in line with a set of plain settings. Setters store into _def, and
 * ApplyDef then rewrites mass, damping, rotation limits and gravity from it as a whole; the
 * kinematic switch instead waits for the next sync. Velocities and forces go straight to the
 * Bullet body, waking it, and are ignored while it is kinematic. Enabling registers with the
 * scene's PhysicsWorld; disabling or destroying unregisters.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"

namespace engine {

using detail::BodyState;
using detail::ToBt;
using detail::ToGlm;

namespace {

// The least mass a dynamic body is given; at zero Bullet would treat it as static.
constexpr float MinMass = 1e-4f;

// Bullet damps by keeping (1 - d)^dt of the velocity each step; drag asks that 1 / (1 + drag dt)
// is kept at the fixed step.
float DampingFromDrag(float drag) {
  // Without a current engine 0.02 stands in for the step. A changed fixedDeltaTime counts only
  // once ApplyDef runs again.
  const Engine* engine = Engine::TryCurrent();
  const float step = engine ? engine->GetTime().fixedDeltaTime : 0.02f;
  if (drag <= 0 || step <= 0) return 0;
  // Solves (1 - d)^step = 1 / (1 + drag step) for d. With drag 1 and step 0.02, d = 1 - 1.02^-50
  // is about 0.63, and 0.37^0.02 keeps about 0.98 of the velocity each step, which is 1 / 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody(const BodyDef& def) : _def(def), _state(std::make_unique<BodyState>()) { ApplyDef(); }

Rigidbody::~Rigidbody() {
  if (_world) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
  CheckMass();
  GetGameObject().GetScene().System<PhysicsWorld>().Register(*this);
}

void Rigidbody::CheckMass() const {
  // A kinematic body passes with any mass, since ApplyDef gives it zero. Otherwise _def keeps the
  // small value and ApplyDef raises it.
  if (_def.mass >= MinMass || _def.isKinematic) return;
  Log::Error("Rigidbody on '" + GetGameObject().Name() + "': mass must be at least " + std::to_string(MinMass) + ", got " +
             std::to_string(_def.mass) + "; using " + std::to_string(MinMass));
}

void Rigidbody::OnDisable() {
  if (_world) _world->Unregister(*this);
}

void Rigidbody::ApplyDef() {
  btRigidBody& body = _state->body;
  if (_def.isKinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(_def.mass, MinMass);
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body.getCollisionShape();
    const bool emptyCompound = shape == &_state->compound && _state->compound.getNumChildShapes() == 0;
    // With emptyShape or a childless compound the inertia is that of a solid ball instead: 0.4 m
    // r^2, which is 0.1 m at r = 0.5.
    if (shape != &_state->emptyShape && !emptyCompound) {
      shape->calculateLocalInertia(mass, inertia);
    } else {
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5
    }
    body.setMassProps(mass, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // A plain setActivationState would not leave DISABLE_DEACTIVATION, so the state is forced;
    // otherwise a body that was kinematic could never fall asleep.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
  body.setDamping(DampingFromDrag(_def.drag), DampingFromDrag(_def.angularDrag));
  const glm::bvec3 freeze = _def.freezeRotation;
  body.setAngularFactor(btVector3(freeze.x ? 0.0f : 1.0f, freeze.y ? 0.0f : 1.0f, freeze.z ? 0.0f : 1.0f));
  // Turning about one axis alone, a body's gyroscopic torque has nothing along that axis, so
  // Bullet's correction for it could only leak spin into the frozen ones.
  const int frozen = int(freeze.x) + int(freeze.y) + int(freeze.z);
  if (frozen >= 2) {
    body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  } else {
    body.setFlags(body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  }
  if (_def.useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force worked out from the mass set above.
    if (_world) body.setGravity(ToBt(_world->Gravity()));
  } else {
    // Without this flag Bullet would give the body the world's gravity when it is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void Rigidbody::SetMass(float mass) {
  _def.mass = mass;
  CheckMass();
  ApplyDef();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (_def.isKinematic == isKinematic) return;
  _def.isKinematic = isKinematic;
  // Bullet wants a body re-added when it changes between moving and being moved; the next sync
  // does that if the body still differs from how it was added (bots switch back within a frame).
  _state->body.setLinearVelocity(btVector3(0, 0, 0));
  // Cleared on the Bullet body itself, because SetVelocity and SetAngularVelocity return early
  // once _def says kinematic.
  _state->body.setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _def.useGravity = useGravity;
  ApplyDef();
}

void Rigidbody::SetDrag(float drag) {
  _def.drag = drag;
  ApplyDef();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  _def.angularDrag = angularDrag;
  ApplyDef();
}

void Rigidbody::SetFreezeRotation(glm::bvec3 freeze) {
  _def.freezeRotation = freeze;
  ApplyDef();
  // ApplyDef has set the new angular factor; setting the present spin again filters out turning
  // about newly frozen axes.
  SetAngularVelocity(AngularVelocity());
}

glm::vec3 Rigidbody::Velocity() const { return ToGlm(_state->body.getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (_def.isKinematic) return;
  _state->body.setLinearVelocity(ToBt(velocity));
  _state->body.activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const { return ToGlm(_state->body.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (_def.isKinematic) return;
  // Bullet's angular factor only filters torques; a set spin about a frozen axis would still turn.
  _state->body.setAngularVelocity(ToBt(angularVelocity) * _state->body.getAngularFactor());
  _state->body.activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (_def.isKinematic) return;
  btRigidBody& body = _state->body;
  body.activate(true);
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    // Bullet divides the force by the mass, so multiplying by the same clamped mass that ApplyDef
    // uses cancels it.
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force) * std::max(_def.mass, MinMass)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
      // Setting a velocity skips the linear factor that Bullet applies to forces and impulses, so
      // it is multiplied in here.
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor());
      break;
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) { GetTransform().SetPosition(position); }

void Rigidbody::MoveRotation(const glm::quat& rotation) { GetTransform().SetRotation(rotation); }

void Rigidbody::SetPosition(const glm::vec3& position) {
  GetTransform().SetPosition(position);
  _state->teleport = true;
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  GetTransform().SetRotation(rotation);
  _state->teleport = true;
}

bool Rigidbody::IsSleeping() const { return _state->body.getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() { _state->body.activate(true); }

}  // namespace engine
