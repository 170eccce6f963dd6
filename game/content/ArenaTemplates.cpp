/*
 * Registers the island templates and then the obstacle templates through a single call.
 */
#include "game/content/ArenaTemplates.h"

#include "game/content/IslandTemplates.h"
#include "game/content/ObstacleTemplates.h"

namespace game::content {

void RegisterArenaTemplates() {
  RegisterIslandTemplates();
  RegisterObstacleTemplates();
}

}  // namespace game::content
