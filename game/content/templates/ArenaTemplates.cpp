/*
 * Forwards one call to the island registrations and then to the obstacle registrations.
 */
#include "game/content/templates/ArenaTemplates.h"

#include "game/content/templates/IslandTemplates.h"
#include "game/content/templates/ObstacleTemplates.h"

namespace game::content {

void RegisterArenaTemplates() {
  RegisterIslandTemplates();
  RegisterObstacleTemplates();
}

}  // namespace game::content
