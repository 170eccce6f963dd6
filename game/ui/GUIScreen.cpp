#include "game/ui/GUIScreen.h"

#include "engine/scene/GameObject.h"

namespace game {

bool GUIScreen::IsShown() const { return GetGameObject().ActiveSelf(); }

void GUIScreen::Show() {
  GetGameObject().SetActive(true);
  OnShow();
}

void GUIScreen::Hide() {
  if (!IsShown()) return;
  GetGameObject().SetActive(false);
  OnHide();
}

}  // namespace game
