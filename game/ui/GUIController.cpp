#include "game/ui/GUIController.h"

namespace game {

void GUIController::ShowScreen(GUIScreen* screen, bool hideAll) {
  if (!screen) return;
  if (hideAll) {
    for (GUIScreen* other : engine::FindObjectsOfType<GUIScreen>()) {
      if (other != screen) other->Hide();
    }
  }
  screen->Show();
}

void GUIController::HideScreen(GUIScreen* screen) {
  if (screen) screen->Hide();
}

}  // namespace game
