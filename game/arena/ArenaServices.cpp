/*
 * Looks the builder up again on each call, so callers hold no pointer to it that could outlive a
 * level.
 */
#include "game/arena/ArenaServices.h"

#include "engine/Engine.h"

#include "game/arena/SpawnController.h"
#include "game/core/LevelServices.h"

namespace game::arena {

void DropObjects(TypeObject kind, int count, const glm::vec3& position) {
  if (SpawnController* spawn = LevelServices::Find<SpawnController>()) spawn->GenerateObjects(kind, count, position);
}

}  // namespace game::arena
