#pragma once
// The screen manager of a scene: finds, shows and hides its screens.

#include "engine/Engine.h"
#include "game/core/Singleton.h"
#include "game/ui/GUIScreen.h"

namespace game {

class GUIController final : public Singleton<GUIController> {
 public:
  // The scene's screen of class T, shown or not; none when the scene has none.
  template <class T>
  T* FoundScreen() const {
    return engine::FindObjectOfType<T>(true);
  }
  void ShowScreen(GUIScreen* screen, bool hideAll);
  template <class T>
  void ShowScreen(bool hideAll) {
    ShowScreen(FoundScreen<T>(), hideAll);
  }
  void HideScreen(GUIScreen* screen);
  template <class T>
  void HideScreen() {
    HideScreen(FoundScreen<T>());
  }
};

}  // namespace game
