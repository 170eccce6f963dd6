/*
 * Starts the game from the play button, then hides the menu through the screen manager.
 */
#include "game/ui/ScreenMenu.h"

#include "game/core/SwordsGame.h"
#include "game/ui/GUIController.h"

namespace game {

void ScreenMenu::Awake() {
  BindButton(_playButton.Get(), [this] { Play(); });
}

void ScreenMenu::Play() {
  SwordsGame::Instance().Play();
  GUIController::Instance().HideScreen(this);
}

}  // namespace game
