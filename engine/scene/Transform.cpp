/*
 * Keeps the local position, rotation and scale of each node in a tree and derives world values
 * from them. Each setter ends in MarkChanged, which raises the version and marks the cached matrix
 * stale for the node and everything below it; LocalToWorld rebuilds that matrix on the next read.
 * World setters convert into the parent's space and then go through the local setters. World
 * rotation and scale are composed up the parent chain, not taken out of the matrix.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so negative results get one turn added: -90 becomes 270, and
// 725 becomes 5.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 359.9999f) wrapped = 0;  // rounding just below a full turn reads as 0
  return wrapped;
}

}  // namespace

// The rightmost factor acts on a vector first, so the product turns about z, then x, then y.
// QuatToEuler relies on this same order.
glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // In this order m[2][1] is -sin(x). Rounding can push it slightly past 1, where asin would
  // return NaN, hence the clamp.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about a quarter of a degree of x = 90 or -90, the y and z turns share one axis and
    // only their combination can be read. z is set to 0 and y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// A forward vector of nearly no length has no direction and gives the identity rotation.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 right = glm::cross(up, f);
  if (glm::dot(right, right) < 1e-12f) {
    // Looking straight along `up`: any right axis perpendicular to it will do.
    right = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
  }
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, trueUp, f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
  // The world values are read before detaching, because they are computed through the old parent.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  Transform* oldParent = _parent;
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    if (parent) {
      _localPosition = parent->InverseTransformPoint(worldPosition);
      _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
      const glm::vec3 parentScale = parent->LossyScale();
      // Dividing by the absolute scale and multiplying by the sign keeps mirrored parents right:
      // world 4 under parent -2 gives -2, and -2 * -2 is 4 again. A parent axis of 0 gives 0
      // rather than a division by zero.
      _localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    } else {
      _localPosition = worldPosition;
      _localRotation = worldRotation;
      _localScale = worldScale;
    }
  }
  // World values change even when the local ones are kept, so this runs in both cases. The owner
  // is told last, when the new parent and local values are in place.
  MarkChanged();
  _owner.OnParentChanged(oldParent);
}

// Does not mark the change itself; SetParent does so once the new local values are set.
void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

// With equal names, the first in sibling order wins.
Transform* Transform::Find(const std::string& childName) const {
  for (Transform* child : _children) {
    if (child->GetGameObject().Name() == childName) return child;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return _owner.RootSiblingIndex();
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts places among the other siblings, as this one is already taken out: moving A
  // to 1 in A, B, C gives B, A, C. Clamping to the shortened size makes the largest index the last
  // place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  MarkChanged();
}

// The oversized index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  _localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  _localRotation = glm::normalize(rotation);
  MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  _localScale = scale;
  MarkChanged();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const { return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation; }

// Multiplies the scales axis by axis and ignores rotations, so under a rotated child of an
// unevenly scaled parent it differs from the scale in LocalToWorld.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// A const read may refill the cache here, and the parent's stale cache with it. This relies on
// every change to a local value or parent being followed by MarkChanged.
const glm::mat4& Transform::LocalToWorld() const {
  if (_worldDirty) {
    // Translation * rotation * scale, written out: the same numbers without two full products.
    const glm::mat3 rotation = glm::mat3_cast(_localRotation);
    glm::mat4 local(1.0f);
    for (int column = 0; column < 3; ++column) local[column] = glm::vec4(rotation[column] * _localScale[column], 0.0f);
    local[3] = glm::vec4(_localPosition, 1.0f);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldDirty = false;
  }
  return _localToWorld;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const { return glm::vec3(LocalToWorld() * glm::vec4(point, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldToLocal() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const { return glm::inverse(Rotation()) * direction; }

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldPoint - Position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_localRotation * EulerToQuat(eulerDegrees)); }

void Transform::MarkChanged() {
  ++_version;
  _worldDirty = true;
  // The walk goes on through children that are already dirty, because their versions must count
  // this change too.
  for (Transform* child : _children) child->MarkChanged();
}

}  // namespace engine
