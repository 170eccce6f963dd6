#pragma once
// The transforms an Animator poses: descendants of its object (or the object itself) found by
// name when a pose first names them. Each node's local values when bound are its rest pose; the
// rig owns the nodes it has posed, so every frame each channel gets the pose's value or, where the
// pose leaves it out, the rest value. A node whose object is destroyed is found again by name,
// which follows a model that was rebuilt under the same names (a skin change).

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Pose.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;

class AnimatorRig {
 public:
  // Binds the nodes `pose` names that are not bound yet.
  void Bind(Transform& root, const Pose& pose);
  // Writes to every bound node the blend from `from` to `to` by `weight` (0: all `from`, 1: all
  // `to`); without `from`, `to` alone. Binds the nodes the poses name first.
  void Apply(Transform& root, const Pose* from, const Pose& to, float weight);
  // The nodes' current local values as a full pose (the start of a cross-fade that interrupts one).
  void Snapshot(Pose& pose) const;

 private:
  struct Node {
    std::string name;
    Ref<GameObject> object;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1, 0, 0, 0};
    glm::vec3 restScale{1.0f};
    bool reportedMissing = false;
  };

  Node& Ensure(Transform& root, const std::string& name);
  void Rebind(Transform& root, Node& node);
  static Transform* FindInTree(Transform& root, const std::string& name);

  std::vector<Node> _nodes;
};

}  // namespace engine
