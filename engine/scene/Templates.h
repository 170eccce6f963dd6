#pragma once
// Templates: named factories that build an object tree (the code-built equivalent of prefabs).
// Configuration assets name templates; the game's catalogue registers them at start-up.

#include <functional>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

class Templates {
 public:
  // Builds the tree under `parent` (nullptr: the active scene's root) and returns its root.
  using Factory = std::function<GameObject*(Transform* parent)>;

  static void Register(const std::string& name, Factory factory);
  static bool Exists(const std::string& name);

  // A new copy of the template, named "<root name>(Clone)", woken once the whole tree is built.
  // An unknown name is logged and gives nullptr.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
  static GameObject* Instantiate(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent = nullptr);

 private:
  static std::map<std::string, Factory>& Registry();
};

}  // namespace engine
