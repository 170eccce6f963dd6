/*
 * Answers the start of the menu by asking the game manager to load the game.
 */
#include "game/content/FirstSceneStarter.h"

#include "game/core/GameManager.h"

namespace game {

void FirstSceneStarter::StartMenu() { GameManager::Instance().LoadSimpleGame(); }

}  // namespace game
