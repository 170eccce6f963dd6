#pragma once
// Local transform values of named rig nodes at one instant, as a clip produces them. Every
// channel is optional: a channel a clip leaves out is not animated by it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct NodePose {
  std::optional<glm::vec3> position{};
  std::optional<glm::quat> rotation{};
  std::optional<glm::vec3> scale{};

  bool IsEmpty() const { return !position && !rotation && !scale; }
};

class Pose {
 public:
  using Entry = std::pair<std::string, NodePose>;

  // The entry of `node`, created empty on first use.
  NodePose& Node(std::string_view node);
  const NodePose* Find(std::string_view node) const;

  void SetPosition(std::string_view node, const glm::vec3& position) { Node(node).position = position; }
  void SetRotation(std::string_view node, const glm::quat& rotation) { Node(node).rotation = rotation; }
  void SetEulerAngles(std::string_view node, const glm::vec3& degrees);
  void SetScale(std::string_view node, const glm::vec3& scale) { Node(node).scale = scale; }

  // Empties every entry but keeps the storage, so a pose sampled every frame stops allocating.
  void Clear();
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
