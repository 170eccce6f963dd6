#pragma once
// What the bots ask of the arena builder: the island they wander around, the loot they drop and a
// replacement for a bot killed out of view. Found in the loaded scenes.

#include <glm/vec3.hpp>

#include "game/combat/TypeObject.h"

namespace engine {
class Transform;
}

namespace game {

class IBotSpawner {
 public:
  virtual ~IBotSpawner() = default;
  // The island's scene node, or none before the arena is built.
  virtual engine::Transform* Island() const = 0;
  virtual void GenerateObjects(game::TypeObject generateObjType, int count, const glm::vec3& transformPosition) = 0;
  // A new bot that takes over the index (and so the name and flag) of one that died out of view.
  virtual void CreateRandomCharacters(int indexCharacter) = 0;
};

}  // namespace game
