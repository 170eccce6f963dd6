/*
 * Finds entries by linear name search; the setters go through Node, which adds a missing name,
 * while Find only reads.
 */
#include "engine/anim/Pose.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

NodePose& Pose::Node(std::string_view node) {
  auto found = std::find_if(_entries.begin(), _entries.end(), [node](const Entry& e) { return e.first == node; });
  if (found != _entries.end()) return found->second;
  // Growth may move the entries, so references from earlier Node or Find calls must not outlive a
  // new name.
  return _entries.emplace_back(std::string(node), NodePose{}).second;
}

const NodePose* Pose::Find(std::string_view node) const {
  auto found = std::find_if(_entries.begin(), _entries.end(), [node](const Entry& e) { return e.first == node; });
  return found != _entries.end() ? &found->second : nullptr;
}

void Pose::SetEulerAngles(std::string_view node, const glm::vec3& degrees) { Node(node).rotation = EulerToQuat(degrees); }

void Pose::Clear() {
  for (Entry& entry : _entries) entry.second = NodePose{};
}

}  // namespace engine
