/*
 * Ties the node names in poses to transforms under a root and writes blended local values to them.
 * Apply binds the names of both poses first, then walks all the nodes bound so far, including
 * those that neither pose mentions, which return to rest. The node list only grows; an entry whose
 * object is gone stays and is looked up again by name. Snapshot reads the same nodes back into a
 * pose.
 */
#include "engine/anim/AnimatorRig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool IsLive(const Ref<GameObject>& object) { return object && !object->IsDestroyRequested(); }

struct Trs {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};

}  // namespace

// Searches depth first, a parent before its children, so the first match in that order wins when
// names repeat. Skipping an object on its way out skips its whole subtree.
Transform* AnimatorRig::FindInTree(Transform& root, const std::string& name) {
  // Objects on their way out are skipped, so a replacement built this frame is found instead.
  if (root.GetGameObject().IsDestroyRequested()) return nullptr;
  if (root.GetGameObject().Name() == name) return &root;
  for (Transform* child : root.Children()) {
    if (Transform* found = FindInTree(*child, name)) return found;
  }
  return nullptr;
}

void AnimatorRig::Rebind(Transform& root, Node& node) {
  Transform* found = FindInTree(root, node.name);
  if (!found) {
    // Apply retries a missing node on each call, so the flag limits the warning to one until the
    // node is found again.
    if (!node.reportedMissing) {
      Log::Warning("Animator on '" + root.GetGameObject().Name() + "': no rig node named '" + node.name + "'");
    }
    node.reportedMissing = true;
    node.object.Reset();
    return;
  }
  node.reportedMissing = false;
  node.object = &found->GetGameObject();
  // The rest pose has to be read before Apply writes to this object, or an animated value would be
  // taken for rest.
  node.restPosition = found->LocalPosition();
  node.restRotation = found->LocalRotation();
  node.restScale = found->LocalScale();
}

// The reference points into _nodes and may dangle once a later call adds a node.
AnimatorRig::Node& AnimatorRig::Ensure(Transform& root, const std::string& name) {
  auto found = std::find_if(_nodes.begin(), _nodes.end(), [&](const Node& n) { return n.name == name; });
  if (found == _nodes.end()) {
    found = _nodes.emplace(_nodes.end());
    found->name = name;
  }
  Node& node = *found;
  if (!IsLive(node.object)) Rebind(root, node);
  return node;
}

void AnimatorRig::Bind(Transform& root, const Pose& pose) {
  for (const Pose::Entry& entry : pose.Entries()) {
    // An entry without channels binds nothing, so naming a node alone does not make the rig write
    // to it.
    if (!entry.second.IsEmpty()) Ensure(root, entry.first);
  }
}

void AnimatorRig::Apply(Transform& root, const Pose* from, const Pose& to, float weight) {
  if (from) Bind(root, *from);
  Bind(root, to);
  for (Node& node : _nodes) {
    if (!IsLive(node.object)) Rebind(root, node);
    if (!node.object) continue;
    // A node the pose lacks and a channel it leaves unset both fall back to rest. With rest x 0,
    // no `from` position, a `to` x of 4 and weight 0.25, the node is written at x 1.
    const auto resolve = [&node](const NodePose* p) {
      return Trs{p && p->position ? *p->position : node.restPosition, p && p->rotation ? *p->rotation : node.restRotation,
                 p && p->scale ? *p->scale : node.restScale};
    };
    Trs pose = resolve(to.Find(node.name));
    if (from) {
      const Trs start = resolve(from->Find(node.name));
      pose = {glm::mix(start.position, pose.position, weight), glm::slerp(start.rotation, pose.rotation, weight),
              glm::mix(start.scale, pose.scale, weight)};
    }
    // Unchanged values are not written, so a still pose does not bump the transform's version.
    Transform& t = node.object->GetTransform();
    if (t.LocalPosition() != pose.position) t.SetLocalPosition(pose.position);
    if (t.LocalRotation() != pose.rotation) t.SetLocalRotation(pose.rotation);
    if (t.LocalScale() != pose.scale) t.SetLocalScale(pose.scale);
  }
}

void AnimatorRig::Snapshot(Pose& pose) const {
  pose.Clear();
  for (const Node& node : _nodes) {
    if (!node.object) continue;
    const Transform& t = node.object->GetTransform();
    // All three channels are filled in, so a fade starting from this pose uses no rest values for
    // these nodes.
    pose.Node(node.name) = NodePose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  }
}

}  // namespace engine
